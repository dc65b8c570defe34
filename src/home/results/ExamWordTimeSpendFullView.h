#pragma once

#include "home/results/ExamAnswersView.h"
#include "home/words/WordTimeGraph.h"

/// The seconds that each word of an exam took per letter, slowest last.
class ExamWordTimeSpendFullView : public ExamAnswersView {
public:
    Routine UpdateInfo() override;

private:
    Child<WordTimeGraph> rowGraph{this, "chart"};
};
