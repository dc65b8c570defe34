/*
 * Turns raw per-day and per-lesson counts into the two display strings of a `Summary`, and
 * prepares the learned-words counts for their curve. The functions share no state, so they can be
 * called in any order.
 */
#include "home/statistics/Summaries.h"

#include "app/base/AppConfig.h"
#include "app/base/Utils.h"
#include "engine/core/Format.h"
#include "home/charts/ChartScale.h"

#include <cmath>

namespace {

constexpr size_t daysShown = 30;
constexpr int secondsInMinute = 60;
constexpr int secondsInHour = 3600;

// 39 over 20 gives 390 / 20 = 19.5, which rounds to 20 and is written as 2.0.
QString averageOf(int total, size_t count)
{
    // Rounded in tenths, because 1.95 as a binary fraction would round down.
    return QString::number(std::round(ChartScale::ratio(total * 10, double(count))) / 10, 'f', 1);
}

} // namespace

bool countsInHours(int seconds)
{
    return seconds >= secondsInHour;
}

Summary summariseTime(const std::vector<int>& secondsPerDay)
{
    const int sumTime = ChartScale::sum(secondsPerDay);
    const int average = secondsPerDay.empty() ? 0 : sumTime / int(secondsPerDay.size());
    // The total picks the form of both strings: 5400 seconds over 30 days average 180, written as
    // 3 whole minutes.
    if (!countsInHours(sumTime))
        return {Utils::secondsToMS(sumTime), Utils::secondsToMS(average)};
    return {Utils::secondsToHMSdS(sumTime * 1000.0, true, true, false, false), toText(average / secondsInMinute)};
}

Summary summariseLearnedWords(const std::vector<int>& countPerDay)
{
    // With 30 entries or more the first is the baseline, so 100 rising to 130 gives +30; a shorter
    // list counts from zero.
    const int gained = countPerDay.back() - (countPerDay.size() >= daysShown ? countPerDay.front() : 0);
    // The count falls when skipped words are taken up again.
    return {(gained < 0 ? "" : "+") + toText(gained), averageOf(gained, countPerDay.size())};
}

std::vector<int> learnedWordsCurve(std::vector<int> countPerDay)
{
    // {3, 5} becomes {0, 3, 5}, while a list that ends at zero is left alone.
    if (countPerDay.size() < daysShown && countPerDay.back() > 0)
        countPerDay.insert(countPerDay.begin(), 0);
    return countPerDay;
}

Summary summariseErrors(const std::vector<int>& wordsPerLesson)
{
    const int sumErrors = ChartScale::sum(wordsPerLesson);
    const int words = int(wordsPerLesson.size()) * Quorvin::AppConfig::WordsInLessonCount;
    // Integer division cuts the percentage, so 2 of 3 would read 66.
    return {formatText("{0}/{1} ({2}%)", sumErrors, words, sumErrors * 100 / words),
            averageOf(sumErrors, wordsPerLesson.size())};
}
