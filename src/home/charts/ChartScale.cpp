/*
 * Plain calculations for the charts, with empty lists and zero divisors answered by 0.
 */
#include "home/charts/ChartScale.h"

#include <algorithm>
#include <numeric>

namespace ChartScale {

double ratio(double value, double maximum)
{
    return maximum > 0 ? value / maximum : 0;
}

int sum(const std::vector<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

int largest(const std::vector<int>& values)
{
    return values.empty() ? 0 : std::ranges::max(values);
}

double barGap(double chartWidth, double barWidth, int barCount)
{
    constexpr double widestGap = 32;
    // Three bars of 20 in a width of 300 would get gaps of 120, cut to 32. A single bar has no
    // gaps, and `ratio` turns that zero divisor into 0.
    return std::min(ratio(chartWidth - barWidth * barCount, barCount - 1), widestGap);
}

} // namespace ChartScale
