#pragma once

#include "home/charts/RowGraphRedProgress.h"
#include "home/results/ExamAnswersView.h"

/// How many of an exam's answers had errors, and a bar for each answer.
class ExamWordErrorsView : public ExamAnswersView {
public:
    Routine UpdateInfo() override;

private:
    Label sumValueLabel{this, "result"};
    Child<RowGraphRedProgress> rowGraph{this, "chart"};
};
