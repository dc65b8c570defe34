#pragma once

#include "home/charts/RowGraphRedProgress.h"
#include "home/statistics/SummaryView.h"

/// How many words had errors in each of the recent lessons.
class WordErrorsView : public SummaryView {
public:
    void Init() override;
    Routine UpdateInfo() override;

private:
    Child<RowGraphRedProgress> rowGraph{this, "chart"};
    Node emptyNote{this, "emptyNote"};
};
