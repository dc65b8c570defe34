#include "server/login/RegisterWindow.h"

#include "app/base/QuorvinExtensions.h"
#include "app/base/Session.h"
#include "engine/core/Log.h"
#include "server/accounts/QuorvinServer.h"
#include "server/login/LogInBehindLoader.h"
#include "server/login/LoginController.h"
#include "storage/DBBehaviour.h"
#include "ui/popups/PopupManager.h"
#include "vocabulary/sound/SoundManager.h"

using namespace Quorvin;

REGISTER_COMPONENT(RegisterWindow);

namespace {

constexpr int emailTakenStatus = 409;

void showError(const ServerError& error)
{
    Log::info("RegisterWindow | Register: {0}", QuorvinExtensions::ParseServerError(error));
    if (error.Status == emailTakenStatus)
        PopupManager::ShowEmailAlreadyTakenPopup();
    else
        PopupManager::ShowRegErrorPopup("RegisterWindow", error);
}

} // namespace

void RegisterWindow::shown()
{
    fieldEmail.setText("");
    fieldPassword.setText("");
}

void RegisterWindow::Register_OnClick()
{
    SoundManager::instanse().clickSound();
    Session::instance().startRoutine(Register(this, {fieldEmail.text(), fieldPassword.text()}));
}

Routine RegisterWindow::Register(Ref<RegisterWindow> window, EmailData emailData)
{
    if (!QuorvinExtensions::IsEmailValid(emailData.email)) {
        PopupManager::ShowIncorrectEmailPopup();
        co_return;
    }
    if (!QuorvinExtensions::IsPasswordValid(emailData.password)) {
        PopupManager::ShowIncorrectPasswordPopup();
        co_return;
    }
    co_await nextFrame();
    // The new account goes on as the device's own user, so that running duels, chats and places stay with it.
    emailData.id = sw().getServerId();
    std::optional<LoginResponse> reply;
    co_await logInBehindLoader(&QuorvinServer::RegisterViaEmail, emailData, &reply, showError);
    if (!reply)
        co_return;
    LoginController::Instance()->AfterLoginCallback(
        {.LoginMethod = LoginMethod::Email, .LoginResponse = *reply, .SocialData = emailData});
    if (window)
        window->backClicked();
}
