/*
 * Keeps frame time and the date, both moved on by advance(). The date follows the system until
 * setVirtualTime sets it; it is held as UTC and turned into a local reading on the way out.
 */
#include "engine/core/Clock.h"

#include <QDateTime>

#include <atomic>
#include <cmath>

namespace Clock {
namespace {

/// After a stall, animations and answer timers carry on instead of leaping.
constexpr double longestFrame = 1.0 / 3;

double frameSeconds = 0;
double sceneSeconds = 0;
// Zero means that the system's clock is in use.
std::atomic<std::int64_t> virtualUtcTicks = 0;

} // namespace

double deltaTime()
{
    return frameSeconds;
}

double time()
{
    return sceneSeconds;
}

DateTime now()
{
    return toLocal(utcNow());
}

DateTime utcNow()
{
    const std::int64_t ticks = virtualUtcTicks;
    return ticks != 0 ? DateTime::fromTicks(ticks) : DateTime::fromQt(QDateTime::currentDateTimeUtc());
}

DateTime toLocal(DateTime utc)
{
    return utc.addSeconds(utc.toQt().toLocalTime().offsetFromUtc());
}

DateTime toUtc(DateTime local)
{
    const QDateTime reading = local.toQt();
    // Built without a zone, the QDateTime takes the reading as local time, so the offset is the
    // one in force on that date.
    return local.addSeconds(-QDateTime(reading.date(), reading.time()).offsetFromUtc());
}

TimeSpan timeUntil(DateTime local)
{
    return toUtc(local) - utcNow();
}

void setVirtualTime(DateTime local)
{
    virtualUtcTicks = toUtc(local).ticks();
}

void advance(double seconds)
{
    frameSeconds = std::min(seconds, longestFrame);
    sceneSeconds += frameSeconds;
    // The date moves by the uncapped length: a stall of 2 seconds adds a third of a second to the
    // scene but 20,000,000 ticks here.
    if (virtualUtcTicks != 0)
        virtualUtcTicks += std::llround(seconds * TimeSpan::ticksPerSecond);
}

void restartFrames()
{
    frameSeconds = sceneSeconds = 0;
}

} // namespace Clock
