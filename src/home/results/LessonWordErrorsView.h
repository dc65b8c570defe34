#pragma once

#include "home/charts/RowGraphRedProgress.h"
#include "home/statistics/BaseView.h"

/// A bar for each word of a lesson, red by its errors; skipped words follow in blue.
class LessonWordErrorsView : public BaseView {
public:
    void Init(int lessonNumber) override { lesson = lessonNumber; }
    Routine UpdateInfo() override;

private:
    Child<RowGraphRedProgress> rowGraph{this, "chart"};
    int lesson = 0;
};
