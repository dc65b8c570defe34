/*
 * Lays the recorded days out in a list with one slot per calendar day, a day's slot being its
 * number less that of the first record.
 */
#include "storage/DayStatistics.h"

#include <algorithm>

namespace DayStatistics {

std::vector<int> learnedWords(const std::vector<DateState>& earlierDays, int today, int learnedNow)
{
    const int firstDay = earlierDays.empty() ? today : earlierDays.front().dayNumber;
    std::vector<int> counts;
    // Growing the list fills the days of a gap and the day itself with that day's count: day 10
    // with 5 words, day 13 with 9 and today, 14, with 12 give 5, 9, 9, 9, 12.
    for (const DateState& day : earlierDays)
        counts.resize(day.dayNumber - firstDay + 1, day.wordsLearned);
    counts.resize(today - firstDay + 1, learnedNow);
    return counts;
}

std::vector<int> secondsSpent(const std::vector<DateState>& days, int today, int sessionSeconds)
{
    if (days.empty())
        return {sessionSeconds};

    // Days after today exist when the device's clock was set back.
    const int firstDay = days.front().dayNumber;
    const int lastDay = std::max(days.back().dayNumber, today);
    std::vector<int> seconds(lastDay - firstDay + 1);
    for (const DateState& day : days)
        seconds[day.dayNumber - firstDay] = day.spentSeconds;
    // A today before the first record has no slot, so the session is left out.
    if (today >= firstDay)
        seconds[today - firstDay] += sessionSeconds;
    return seconds;
}

} // namespace DayStatistics
