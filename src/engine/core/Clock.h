#pragma once

#include "engine/core/DateTime.h"

/// The only source of time. Dates may be read from any thread.
namespace Clock {

/// Seconds that the current frame covers.
double deltaTime();
/// Seconds of frames since the scene began.
double time();
DateTime now();
DateTime utcNow();
DateTime toLocal(DateTime utc);
DateTime toUtc(DateTime local);
/// The time left until a local reading, measured between instants: a change of the clocks on the way neither adds
/// nor takes an hour.
TimeSpan timeUntil(DateTime local);

/// Detaches the date from the system's: from here on it moves only with the frames.
void setVirtualTime(DateTime local);

/// For the scene: begins a frame.
void advance(double seconds);
/// For the scene: frame time starts again at zero.
void restartFrames();

} // namespace Clock
