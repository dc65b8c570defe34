/*
 * Checks the headline and average texts of the statistics and the points of the learned-words
 * curve against daily counts made up here. The summaries are pure functions, so nothing needs to
 * be started.
 */
#include "home/statistics/Summaries.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

// Gives `days` entries that all equal `first` except the last: rising(30, 10, 58) is twenty-nine
// tens and then 58. `days` must be at least 1, since back() needs an element.
std::vector<int> rising(int days, int first, int last)
{
    std::vector<int> counts(days, first);
    counts.back() = last;
    return counts;
}

TEST(Summaries, HeadlinesAndAverages)
{
    // Below thirty days the gain counts from zero, so 58 over 29 days is +58 and 2.0 a day; from
    // thirty days on it counts from the first entry, 48 / 30 = 1.6. Times switch form at 3600
    // seconds: 3599 is 59:59, 3600 is 01:00 with its average in whole minutes.
    const struct {
        Summary actual;
        Summary expected;
    } cases[] = {
        {summariseTime({}), {"0:00", "0:00"}},
        {summariseTime({3000, 599}), {"59:59", "29:59"}},
        {summariseTime({3000, 600}), {"01:00", "30"}},
        {summariseTime(std::vector(30, 3660)), {"30:30", "61"}},
        {summariseLearnedWords({0}), {"+0", "0.0"}},
        {summariseLearnedWords(rising(29, 10, 58)), {"+58", "2.0"}},
        {summariseLearnedWords(rising(30, 10, 58)), {"+48", "1.6"}},
        {summariseLearnedWords(rising(30, 10, 4)), {"-6", "-0.2"}},
        {summariseErrors({1, 2, 4}), {"7/30 (23%)", "2.3"}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.total, expected.total);
        EXPECT_EQ(actual.average, expected.average);
    }
}

TEST(Summaries, TheCurveStartsFromNothingOnlyWithinTheFirstMonth)
{
    EXPECT_THAT(learnedWordsCurve({0}), testing::ElementsAre(0));
    EXPECT_THAT(learnedWordsCurve({3, 7}), testing::ElementsAre(0, 3, 7));
    EXPECT_EQ(learnedWordsCurve(rising(30, 3, 7)), rising(30, 3, 7));
}

} // namespace
