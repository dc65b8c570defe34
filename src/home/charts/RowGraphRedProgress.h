#pragma once

#include "home/charts/BarChart.h"

/// Bars of one height, each red by its value's share of `maxV`, followed by blue bars that stand for no value.
class RowGraphRedProgress : public BarChart {
public:
    Routine show(std::vector<int> data, int maxV, int blueRowAtEnd);
};
