#pragma once

#include "ui/Popup.h"

/// Tells the learner that a repetition was not passed.
class failPopup : public Popup {
public:
    static Ref<failPopup> push();

private:
    void Start() override;
    void setLocal() override;

    Label failLabel{this, "title"};
    Label youlostLifeLabel{this, "text"};
    Button okButton{this, "okButton", &failPopup::backClicked};
    Label nextLabel = okButton.label();
};
