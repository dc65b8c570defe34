#pragma once

#include "ui/Popup.h"

/// Asks for the name that other players see, and makes one up for a learner who gives none.
class SetPlayerNamePopup : public Popup {
public:
    static Ref<SetPlayerNamePopup> push(BtnCalback okCallback = {});

    void okClicked();

private:
    void Start() override;

    InputField inputField{this, "nameInput"};
    Label inputFieldPlaceholder = inputField.placeholder();
    Button okButton{this, "okButton", &SetPlayerNamePopup::okClicked};
    Button closeButton{this, "closeButton", &SetPlayerNamePopup::backClicked};
    BtnCalback okCallback;
    QString generatedName;
    QString oldName;
};
