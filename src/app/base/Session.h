#pragma once

#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"

/// What features need of the start-up script, which fills it in: the play clocks, and an owner that lasts as long
/// as the app, for routines that must outlive the window that starts them.
class Session : public Owner, public Shared<Session> {
public:
    /// Seconds of play over all sessions.
    double gameTime = 0;
    /// Seconds since start-up or the last regain of focus.
    double sessionTime = 0;
};
