#pragma once

#include "home/charts/RowGraph.h"
#include "home/statistics/SummaryView.h"

/// The time spent in the app on each of the last 30 days.
class SpentTimeView : public SummaryView {
public:
    void Init() override;
    Routine UpdateInfo() override;

private:
    Label unit{this, "unit"};
    Child<RowGraph> rowGraph{this, "chart"};
};
