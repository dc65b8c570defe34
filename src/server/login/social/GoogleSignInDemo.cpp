#include "server/login/social/GoogleSignInDemo.h"

#include "engine/core/Log.h"
#include "platform/signin/SocialSignIn.h"
#include "server/login/LoginController.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(GoogleSignInDemo);

void GoogleSignInDemo::Init()
{
    configuration = {.UseGameSignIn = false, .RequestEmail = true, .RequestIdToken = true, .WebClientId = webClientId};
}

void GoogleSignInDemo::SignIn()
{
    Log::info("GoogleSignInDemo | SignIn");
    const QStringList scopes = configuration.RequestEmail ? QStringList{"email"} : QStringList{};
    SocialSignIn::instance().signIn(SocialProvider::Google, scopes, guard(&GoogleSignInDemo::OnAuthenticationFinished));
}

void GoogleSignInDemo::SignOut()
{
    SocialSignIn::instance().signOut(SocialProvider::Google);
    Disconnect();
}

void GoogleSignInDemo::Disconnect()
{
    SocialSignIn::instance().disconnect(SocialProvider::Google);
}

void GoogleSignInDemo::OnAuthenticationFinished(const SignInResult& result)
{
    Log::info("GoogleSignInDemo | OnAuthenticationFinished");
    if (result.outcome == SignInOutcome::Failed) {
        Log::info("GoogleSignInDemo | OnAuthenticationFinished | login failed");
        if (result.error.isEmpty())
            Log::info("GoogleSignInDemo | OnAuthenticationFinished | Got Unexpected Exception?!?");
        else
            Log::info("GoogleSignInDemo | OnAuthenticationFinished | Got Error: {0}", result.error);
        startRoutine(LoginFail());
        return;
    }
    if (result.outcome == SignInOutcome::Cancelled) {
        Log::info("GoogleSignInDemo | OnAuthenticationFinished | canceled");
        Log::info("Canceled");
        startRoutine(LoginFail());
        return;
    }
    Log::info("GoogleSignInDemo | OnAuthenticationFinished | login sucess v2");
    Disconnect();
    Log::info("GoogleSignInDemo | OnAuthenticationFinished | disconnected!");
    const SocialIdentity& user = result.identity;
    Log::info("GoogleSignInDemo | OnAuthenticationFinished | Welcome: {0}!", user.displayName);
    Log::info("GoogleSignInDemo | OnAuthenticationFinished | Email = {0}", user.email);
    const GoogleData data{.googleUserId = user.userId, .googleEmail = user.email, .googleIdToken = user.token};
    Log::info("GoogleSignInDemo | OnAuthenticationFinished | GoogleData1: {0} {1}", data.googleUserId,
              data.googleEmail);
    LoginController::Instance()->LoginViaSocial(data);
}

Routine GoogleSignInDemo::LoginFail()
{
    Log::info("GoogleSignInDemo | LoginFail");
    Quorvin::PopupManager::ShowLoginErrorPopup("GoogleSignInDemo", "google", std::nullopt);
    co_return;
}
