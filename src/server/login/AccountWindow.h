#pragma once

#include "ui/Window.h"

/// What the log-in, registration and reset windows share: a start from empty fields each time they come into view,
/// and the eye that shows the password.
class AccountWindow : public Window {
public:
    void willAppear() override;
    void disappear() override;

    void ShowPassword_OnClick();

protected:
    /// The window has come into view, not merely out from under a pop-up.
    virtual void shown() {}

    /// Absent from a window without a password.
    InputField fieldPassword{this, "fieldPassword", Presence::Optional};
    Image imgEye{this, "imgEye", Presence::Optional};

private:
    Button eyeButton{this, "imgEye", &AccountWindow::ShowPassword_OnClick, Presence::Optional};
    bool _outOfView = true;
};
