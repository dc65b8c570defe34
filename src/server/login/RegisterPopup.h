#pragma once

#include "ui/Popup.h"

class Mascot;

/// The invitation to log in, so that the progress is kept on the account.
class RegisterPopup : public Popup {
public:
    /// The button runs `btnDelegate`, when there is one, and closes the pop-up.
    static Ref<RegisterPopup> Push(BtnCalback btnDelegate);

    void buttonClicked();

private:
    void Start() override;

    Child<Mascot> mascot{this, "mascot"};
    Button okButton{this, "okButton", &RegisterPopup::buttonClicked};
    Button closeButton{this, "closeButton", &RegisterPopup::backClicked};
    BtnCalback _btnDelegate;
};
