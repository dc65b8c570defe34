#pragma once

#include "home/statistics/BaseView.h"

/// Base of the views that chart an exam answer by answer.
class ExamAnswersView : public BaseViewExternakData {
public:
    void Init(int /*lesson*/, const std::vector<QuestionAnswer>& examAnswers) override { answers = examAnswers; }

protected:
    static constexpr int barWidth = 13;

    std::vector<QuestionAnswer> answers;
};
