#pragma once

#include "home/statistics/BaseView.h"

/// The words of a lesson as chips, hardest first.
class LessonHardesWordsView : public BaseView {
public:
    void Init(int lessonNumber) override;
    Routine UpdateInfo() override;

private:
    Node wordsHolder{this, "wordsHolder"};
    Node tapToAddInSpec{this, "tapToAdd"};
    int lesson = 0;
};
