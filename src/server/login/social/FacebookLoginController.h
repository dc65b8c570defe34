#pragma once

#include "app/base/SingletoneBehaviour.h"

struct ProfileResult;
struct SignInResult;

/// Logs in with Facebook and hands the account to the log-in controller.
class FacebookLoginController : public SingletoneBehaviour<FacebookLoginController> {
public:
    void SignIn();
    void LogOut();
    void OnFacebookLoginResult(const SignInResult& result);

private:
    void GetFacebookInfo(const ProfileResult& profile);

    /// The provider's access token of the last log-in, kept in memory only.
    QString accessToken;
    /// The user id that goes with the token.
    QString _userId;
};
