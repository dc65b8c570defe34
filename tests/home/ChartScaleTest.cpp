/*
 * Checks the arithmetic behind the charts with plain numbers, including empty lists and maxima of
 * zero or less, which must give 0 instead of a division by zero.
 */
#include "home/charts/ChartScale.h"

#include <gmock/gmock.h>

namespace {

using namespace ChartScale;

TEST(ChartScale, NothingToMeasureAgainstGivesNoHeight)
{
    const struct {
        double value;
        double maximum;
        double expected;
    } cases[] = {{5, 15, 1.0 / 3}, {15, 15, 1}, {0, 0, 0}, {7, 0, 0}, {3, -2, 0}};
    for (const auto& [value, maximum, expected] : cases)
        EXPECT_DOUBLE_EQ(ratio(value, maximum), expected) << value << " of " << maximum;

    EXPECT_EQ(largest({}), 0);
    EXPECT_EQ(largest({3, 9, 4}), 9);
    EXPECT_EQ(sum({}), 0);
}

TEST(ChartScale, BarsSpreadOverTheChartUpToTheWidestGap)
{
    // An even spread would be (600 - 11 * 20) / 10 = 38, so the limit of 32 applies. Thirty bars
    // of 17 leave 90 for 29 gaps, about 3.1, which stays below it.
    EXPECT_DOUBLE_EQ(barGap(600, 20, 11), 32);
    EXPECT_DOUBLE_EQ(barGap(600, 17, 30), (600 - 17 * 30) / 29.0);
    EXPECT_DOUBLE_EQ(barGap(600, 20, 1), 0);
}

} // namespace
