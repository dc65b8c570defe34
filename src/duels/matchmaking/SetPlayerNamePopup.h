#pragma once

#include "ui/Popup.h"

/// Asks for the name that other players see. A learner who has none and types none gets a made-up one.
class SetPlayerNamePopup : public Popup {
public:
    static Ref<SetPlayerNamePopup> push(BtnCalback okCallback = {});

private:
    void Start() override;
    void okClicked();

    InputField inputField{this, "inputField"};
    Button okButton{this, "okButton", &SetPlayerNamePopup::okClicked};
    Button closeButton{this, "closeButton", &Window::backClicked};
    BtnCalback okCallback;
    QString generatedName;
    QString oldName;
};
