#pragma once

#include "ui/Popup.h"

/// Announces the level that the learner has just reached. Store the level first.
class LevelUp : public Popup {
public:
    static Ref<LevelUp> push();
    void okBtnClicked() { backClicked(); }

private:
    void Start() override;

    Label awsomeLabel{this, "text"};
    Label levelValueLabel{this, "levelValue"};
    Button okButton{this, "okButton", &LevelUp::okBtnClicked};
};
