#pragma once

#include "server/login/AccountWindow.h"

/// Logs in by e-mail and password or with a social account, and leads to the registration and the password reset.
class LoginWindow : public AccountWindow {
public:
    QString GetLogin() const { return fieldEmail.text(); }
    QString GetPassword() const { return fieldPassword.text(); }

    void SignInEmail_OnClick();
    void Register_OnClick();
    void ResetPassword_OnClick();
    void SignInGoogle_OnClick();
    void SignInFacebook_OnClick();
    void SignInVK_OnClick();
    void SignInApple_OnClick();
    void ShowLicence_OnClick();
    void ShowTerms_OnClick();
    /// Whoever turns the log-in down may start on any of the courses.
    void backClicked() override;

private:
    void Start() override;
    void shown() override;
    Routine InitSocialElements();

    Node contSocial{this, "contSocial"};
    Button btnGoogle{this, "btnGoogle", &LoginWindow::SignInGoogle_OnClick};
    Button btnApple{this, "btnApple", &LoginWindow::SignInApple_OnClick};
    Button btnFacebook{this, "btnFacebook", &LoginWindow::SignInFacebook_OnClick};
    Button btnVk{this, "btnVk", &LoginWindow::SignInVK_OnClick};
    InputField fieldEmail{this, "fieldEmail"};
    Button signInButton{this, "signInButton", &LoginWindow::SignInEmail_OnClick};
    Button registerButton{this, "registerButton", &LoginWindow::Register_OnClick};
    Button resetButton{this, "resetButton", &LoginWindow::ResetPassword_OnClick};
    Button licenceButton{this, "policyButton", &LoginWindow::ShowLicence_OnClick};
    Button termsButton{this, "termsButton", &LoginWindow::ShowTerms_OnClick};
    Button backButton{this, "backButton", &LoginWindow::backClicked};
    double animationSpeed = 0.25;
};
