#pragma once

/// Turns the learner's progress into reminders for the time the app is away.
namespace NotificationScheduler {

/// One pass, run whenever the app loses focus. Failures are logged and never reach the caller.
void scheduleAllnotif();

} // namespace NotificationScheduler
