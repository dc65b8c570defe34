#pragma once

#include "server/accounts/AccountRecords.h"
#include "server/login/AccountWindow.h"

/// Makes an account of an e-mail address and a password, and logs in to it.
class RegisterWindow : public AccountWindow {
public:
    void Register_OnClick();

private:
    void shown() override;
    static Routine Register(Ref<RegisterWindow> window, Quorvin::EmailData emailData);

    InputField fieldEmail{this, "fieldEmail"};
    Button registerButton{this, "registerButton", &RegisterWindow::Register_OnClick};
    Button backButton{this, "backButton", &RegisterWindow::backClicked};
};
