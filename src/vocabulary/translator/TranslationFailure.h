#pragma once

#include "engine/scene/Ref.h"

class TextPopUp;

/// Tells the learner that a translation failed: for want of a connection, or else because of the service.
Ref<TextPopUp> showTranslationFailure();
