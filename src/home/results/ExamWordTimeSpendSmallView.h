#pragma once

#include "home/charts/RowGraph.h"
#include "home/results/ExamAnswersView.h"

/// The time that an exam took, and a bar for each answer.
class ExamWordTimeSpendSmallView : public ExamAnswersView {
public:
    Routine UpdateInfo() override;

private:
    Label sumValueLabel{this, "result"};
    Label descriptionLabel{this, "description"};
    Child<RowGraph> rowGraph{this, "chart"};
};
