/*
 * Collects labelled moments of the start-up in memory and turns them into one analytics event.
 * Callers add marks in the order they like, directly or along with a log line, and writeTimes
 * sorts them by time before it measures the gaps. It needs at least one mark, as it reads the
 * first and the last.
 */
#include "app/startup/StartupTimes.h"

#include "app/base/Analytics.h"
#include "app/base/TestDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void StartupTimes::mark(const QString& label)
{
    _marks.push_back({label, Clock::utcNow()});
}

// The label is the whole line when the line does not begin with the prefix.
void StartupTimes::logAndMark(const QString& line)
{
    static const QString prefix = "InitScript | StartGame | ";
    Log::info(line);
    mark(line.startsWith(prefix) ? line.sliced(prefix.size()) : line);
}

void StartupTimes::writeTimes(int sessionNumber)
{
    constexpr double longestSeconds = 30;
    // Stable, so marks with equal times keep the order in which they were added.
    std::ranges::stable_sort(_marks, {}, &PushData::dateTime);
    const double full = (_marks.back().dateTime - _marks.front().dateTime).totalSeconds();
    if (full > longestSeconds)
        return;

    AnalyticsParams params{{"session", sessionNumber}, {"full_time", float(full)}};
    DateTime reference = Clock::utcNow();
    for (const auto& [label, time] : _marks) {
        // The exchange hands back the previous mark's time and stores this one for the next turn:
        // marks at 1.0 s, 2.5 s and 6.0 s give the second 1.5 and the third 3.5.
        const double gap = (time - std::exchange(reference, time)).totalSeconds();
        params.emplace_back(label, gap);
        if (Quorvin::TestDeviceChecker::IsTestDeivce())
            Log::info("{0} || {1}", QString::number(gap, 'f', 3), label);
    }
    Analytics::sendEvent("load_time_info", params);
}
