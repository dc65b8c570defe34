#pragma once

#include <vector>

/// The arithmetic of the charts.
namespace ChartScale {

/// 0 when there is no maximum to measure against.
double ratio(double value, double maximum);
int sum(const std::vector<int>& values);
/// 0 for no values.
int largest(const std::vector<int>& values);
/// The gap that spreads the bars over the chart, but never so thinly that they stop reading as one row.
double barGap(double chartWidth, double barWidth, int barCount);

} // namespace ChartScale
