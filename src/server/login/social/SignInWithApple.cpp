#include "server/login/social/SignInWithApple.h"

#include "engine/core/Log.h"
#include "platform/signin/SocialSignIn.h"
#include "server/login/LoginController.h"
#include "ui/popups/PopupManager.h"

namespace Quorvin {

REGISTER_COMPONENT(SignInWithApple);

void SignInWithApple::SignIn()
{
    SocialSignIn::instance().signIn(SocialProvider::Apple, {"email", "name"}, guard(&SignInWithApple::OnLogin));
}

void SignInWithApple::OnLogin(const SignInResult& result)
{
    if (result.outcome != SignInOutcome::Succeeded) {
        const QString error = result.error.isEmpty() ? QString("Cancelled") : result.error;
        Log::info("Errors occurred: {0}", error);
        PopupManager::ShowLoginErrorPopup("SignInWithApple", "apple", ServerError{.Message = error});
        return;
    }
    const SocialIdentity& user = result.identity;
    Log::info("SignInWithApple | {0} | {1} | {2}", user.displayName, user.email, user.userId);
    const AppleData data{.appleUserId = user.userId, .appleEmail = user.email, .appleIdToken = user.token};
    Log::info("Apple1 user id: {0}", data.appleUserId);
    LoginController::Instance()->LoginViaSocial(data);
}

} // namespace Quorvin
