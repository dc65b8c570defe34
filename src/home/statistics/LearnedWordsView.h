#pragma once

#include "home/charts/LineGraph.h"
#include "home/statistics/SummaryView.h"

/// How the number of learned words has grown over the last 30 days.
class LearnedWordsView : public SummaryView {
public:
    void Init() override;
    Routine UpdateInfo() override;

private:
    Child<LineGraph> lineGraph{this, "chart"};
};
