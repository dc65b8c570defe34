#pragma once

#include "server/login/AccountWindow.h"

class UITextElement;

/// The first two steps of a password reset: a code is e-mailed, then checked.
class StartResetPasswordWindow : public AccountWindow {
public:
    void Button_OnClick();

private:
    void shown() override;
    static Routine GetCode(Ref<StartResetPasswordWindow> window, QString email);
    static Routine CheckCode(QString email, QString code);
    void askForCode(bool verify);

    InputField fieldEmail{this, "fieldEmail"};
    InputField fieldCode{this, "fieldCode"};
    Child<UITextElement> txtCode{this, "txtCode"};
    Child<UITextElement> txtButton{this, "mainButton/label"};
    Button mainButton{this, "mainButton", &StartResetPasswordWindow::Button_OnClick};
    Button backButton{this, "backButton", &StartResetPasswordWindow::backClicked};
    bool verifyCode = false;
};
