/*
 * Declares a pop-up that is opened by push and then given its outcome by setLevelNumber.
 */
#pragma once

#include "home/statistics/BaseView.h"
#include "ui/Popup.h"

/// Follows an exam at the hardest difficulty, passed or not.
class ExamThreeStarsResultWin : public Popup {
public:
    static Ref<ExamThreeStarsResultWin> push();
    void setLevelNumber(int lessonNumber, const std::vector<QuestionAnswer>& answers, bool isWin);

private:
    void Start() override;

    Label title{this, "title"};
    Label info{this, "text"};
    Children<BaseViewExternakData> views{this};
    Button okButton{this, "okButton", &ExamThreeStarsResultWin::backClicked};
    // Start reads this to decide on the win sound; false means silence.
    bool _passed = false;
};
