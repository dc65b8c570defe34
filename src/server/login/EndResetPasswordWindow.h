#pragma once

#include "server/accounts/AccountRecords.h"
#include "server/login/AccountWindow.h"

/// Whose password is being reset, and the code that allows it.
struct EndResetPasswordModel {
    QString Email;
    int Code = 0;
};

/// The last step of a password reset: the new password, after which the learner is logged in.
class EndResetPasswordWindow : public AccountWindow {
public:
    /// Opens the window for the address whose code has just been accepted.
    static Ref<EndResetPasswordWindow> Show(const QString& email, int code);
    void SetModel(const QString& email, int code) { model = {email, code}; }
    void Button_OnClick();

    EndResetPasswordModel model;

private:
    void shown() override;
    static Routine ResetPassword(Ref<EndResetPasswordWindow> window, Quorvin::ChangePasswordData data);

    Button mainButton{this, "mainButton", &EndResetPasswordWindow::Button_OnClick};
    Button backButton{this, "backButton", &EndResetPasswordWindow::backClicked};
};
