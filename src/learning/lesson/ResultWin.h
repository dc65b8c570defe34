#pragma once

#include "home/statistics/BaseView.h"
#include "ui/Popup.h"

/// Congratulates the learner on a finished lesson and backs the progress up when closed.
class ResultWin : public Popup {
public:
    static Ref<ResultWin> push();
    void setLevelNumber(int lessonNumber);
    void backClicked() override;

private:
    void Start() override;
    void setLocal() override;
    void Reward();

    Label title{this, "title"};
    Button okButton{this, "okButton", &ResultWin::backClicked};
    Label okLabel = okButton.label();
    Children<BaseView> views{this};
    int _lessonNumber = 0;
};
