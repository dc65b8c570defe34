#pragma once

#include "home/charts/BarChart.h"

/// Bars as high as their values, the largest filling the chart. They are added one a frame.
class RowGraph : public BarChart {
public:
    Routine show(std::vector<int> data);
};
