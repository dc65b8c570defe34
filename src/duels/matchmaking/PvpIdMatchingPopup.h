#pragma once

#include "ui/Popup.h"

/// Finds a player by their id, and tells the learner's own.
class PvpIdMatchingPopup : public Popup {
public:
    static Ref<PvpIdMatchingPopup> push();

private:
    void Start() override;
    void okClicked();
    void copyClicked();

    InputField inputField{this, "inputField"};
    Label yourIdValueLabel{this, "yourId"};
    Button okButton{this, "okButton", &PvpIdMatchingPopup::okClicked};
    Button copyButton{this, "copyButton", &PvpIdMatchingPopup::copyClicked};
    Button closeButton{this, "closeButton", &Window::backClicked};
};
