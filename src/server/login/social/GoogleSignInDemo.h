#pragma once

#include "app/base/SingletoneBehaviour.h"

struct SignInResult;

/// Signs in with a Google account and hands the account to the log-in controller.
class GoogleSignInDemo : public SingletoneBehaviour<GoogleSignInDemo> {
public:
    /// What the sign-in asks of Google.
    struct Configuration {
        bool UseGameSignIn = false;
        bool RequestEmail = true;
        bool RequestIdToken = true;
        QString WebClientId;
    };

    /// Called when the log-in window is made.
    void Init();
    void SignIn();
    void SignOut();
    /// Revokes the app's access, so that the next sign-in asks for the account again.
    void Disconnect();
    void OnAuthenticationFinished(const SignInResult& result);

    /// The web client id of the app's Google project.
    QString webClientId = "<your client id here>";
    Configuration configuration;

private:
    Routine LoginFail();
};
