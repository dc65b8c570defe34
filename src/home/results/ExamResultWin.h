#pragma once

#include "home/statistics/BaseView.h"
#include "ui/Popup.h"

/// Follows an exam that was passed for one or two stars, and offers to take it again for three.
class ExamResultWin : public Popup {
public:
    static Ref<ExamResultWin> push();
    void setLevelNumber(int exam, const std::vector<QuestionAnswer>& answers);
    void startForThreeStarsClicked();

private:
    void Start() override;

    Children<BaseViewExternakData> views{this};
    Button retakeButton{this, "retakeButton", &ExamResultWin::startForThreeStarsClicked};
    Button okButton{this, "okButton", &ExamResultWin::backClicked};
    int examNumber = 0;
};
