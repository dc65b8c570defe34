#include "server/login/social/FacebookLoginController.h"

#include "engine/core/Log.h"
#include "platform/signin/SocialSignIn.h"
#include "server/login/LoginController.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(FacebookLoginController);

void FacebookLoginController::SignIn()
{
    SocialSignIn::instance().signIn(SocialProvider::Facebook, {"public_profile", "email"},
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
    SocialSignIn::instance().requestProfile(SocialProvider::Facebook, "/me?fields=id,name,email",
                                            guard(&FacebookLoginController::GetFacebookInfo));
}

void FacebookLoginController::GetFacebookInfo(const ProfileResult& profile)
{
    if (!profile.error.isEmpty()) {
        Log::error("FacebookLoginController | {0}", profile.error);
        Quorvin::PopupManager::ShowLoginErrorPopup("FacebookLoginController", "facebook", std::nullopt);
        return;
    }
    Log::info("FacebookLoginController | Facebook1 get info");
    // The user id is the token's: the profile's own "id" is not vouched for.
    const FacebookData data{.facebookUserId = _userId,
                            .facebookEmail = profile.fields.value("email", QString()),
                            .facebookAccessToken = accessToken};
    Log::info("FacebookLoginController | Facebook1 user id: {0}", data.facebookUserId);
    LoginController::Instance()->LoginViaSocial(data);
}
