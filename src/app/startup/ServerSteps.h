#pragma once

#include "engine/scene/Routine.h"

/// What start-up, and every new session, asks of the server.
namespace ServerSteps {

/// Offers the update that the server asks for, if any, and ends when the learner has answered. An update is never
/// enforced here, and a server that does not answer holds start-up for a few seconds at most.
Routine TryForceUpdate();
/// Asks whether this version may still run, and blocks the app when it may not. Does not wait.
void checkVersion();
/// Creates the learner's server user, or logs it in. Does not wait; a failure is tried again in the next session.
void announceUser();

} // namespace ServerSteps
