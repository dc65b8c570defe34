#pragma once

#include "home/statistics/BaseView.h"

/// The stars that the learner holds for an exam.
class ExamStarsGettedView : public BaseViewExternakData {
public:
    void Init(int lesson, const std::vector<QuestionAnswer>& answers) override;

private:
    std::vector<Node> stars = Node(this, "stars").children();
};
