#include "server/login/social/VkLoginController.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "platform/BuildSettings.h"
#include "platform/signin/SignInPage.h"
#include "server/login/LoginController.h"
#include "server/login/social/VkMessage.h"
#include "ui/popups/PopupManager.h"

#include <QUrl>

REGISTER_COMPONENT(VkLoginController);

void VkLoginController::composeUrl()
{
    const BuildSettings& settings = BuildSettings::instance();
    appId = settings.text("signIn.vkAppId");
    redirectUrl = SignInPage::instance().redirectUrl();
    urlLogin = settings.text("signIn.vkOAuthSite") + "/oauth/authorize?client_id=" + appId +
               "&display=page&redirect_uri=" + QString::fromUtf8(QUrl::toPercentEncoding(redirectUrl)) +
               "&scope=email&response_type=token&v=5.131";
}

void VkLoginController::SignIn()
{
    // The redirect page listens only from the first sign-in on.
    composeUrl();
    _signingIn = SignInPage::instance().open(urlLogin, guard(&VkLoginController::OnMessageFromJS));
    if (!_signingIn)
        Quorvin::PopupManager::ShowLoginErrorPopup("VkLoginController", "vk", std::nullopt);
}

void VkLoginController::OnMessageFromJS(const QString& message)
{
    if (!std::exchange(_signingIn, false))
        return;
    SignInPage::instance().close();
    VkData data;
    try {
        data = readVkMessage(message);
    } catch (const Error& failure) {
        Log::error("VkLoginController | Exception | {0}", failure.what());
        Quorvin::PopupManager::ShowLoginErrorPopup("VkLoginController", "vk",
                                                   Quorvin::ServerError{.Message = failure.what()});
        return;
    }
    LoginController::Instance()->LoginViaSocial(data);
}
