#include "server/login/social/FacebookLoginController.h"

#include "engine/core/Log.h"
#include "platform/signin/SocialSignIn.h"
#include "server/login/LoginController.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(FacebookLoginController);

void FacebookLoginController::SignIn()
{
    SocialSignIn::instance().signIn(SocialProvider::Facebook, true,
                                    guard(&FacebookLoginController::OnFacebookLoginResult));
}

void FacebookLoginController::LogOut()
{
    SocialSignIn::instance().signOut(SocialProvider::Facebook);
}

void FacebookLoginController::OnFacebookLoginResult(const SignInResult& result)
{
    Log::info("FacebookLoginController | LoginResult | {0}", result.error);
    if (result.outcome != SignInOutcome::Succeeded) {
        Log::info("FacebookLoginController | user cancel login");
        return;
    }
    Log::info("FacebookLoginController | Facebook1 loged");
    accessToken = result.identity.token;
    _userId = result.identity.userId;
    // The provider's service answers the profile request together with the log-in.
    GetFacebookInfo(result);
}

void FacebookLoginController::GetFacebookInfo(const SignInResult& profile)
{
    if (accessToken.isEmpty() || _userId.isEmpty()) {
        Log::error("FacebookLoginController | the profile request failed");
        Quorvin::PopupManager::ShowLoginErrorPopup("FacebookLoginController", "facebook", std::nullopt);
        return;
    }
    Log::info("FacebookLoginController | Facebook1 get info");
    const FacebookData data{
        .facebookUserId = _userId, .facebookEmail = profile.identity.email, .facebookAccessToken = accessToken};
    Log::info("FacebookLoginController | Facebook1 user id: {0}", data.facebookUserId);
    LoginController::Instance()->LoginViaSocial(data);
}
