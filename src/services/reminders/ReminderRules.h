#pragma once

#include "services/reminders/Notifications.h"

struct ProgressFacts;
struct PushesEngTable;

/// The reminders that one row of the reminder database yields for this learner, past ones included.
std::vector<PushDataNew> remindersFor(const PushesEngTable& row, const ProgressFacts& facts);
