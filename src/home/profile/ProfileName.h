#pragma once

#include <QString>

/// How texts address the learner: by their name, or as "student" while it is empty or was made up for them.
QString getProfileName();
