#pragma once

#include "ui/Popup.h"

/// Asks for the code of a save made on another device.
class LoadSavePopup : public Popup {
public:
    /// `okCallback` gets the code as it was typed.
    static Ref<LoadSavePopup> push(BtnCalbackStr okCallback);

    void okClicked();

private:
    void Start() override;

    Label title{this, "title"};
    Label info{this, "info"};
    InputField inputField{this, "codeInput"};
    Button okButton{this, "okButton", &LoadSavePopup::okClicked};
    Label btnLabel = okButton.label();
    Button closeButton{this, "closeButton", &LoadSavePopup::backClicked};
    BtnCalbackStr okCallback;
};
