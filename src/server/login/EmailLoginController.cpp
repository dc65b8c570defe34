/*
 * Runs an e-mail log-in from the fields of the open log-in window. SignIn() awaits the server call
 * behind the spinner and passes an accepted answer to LoginController, which stores the account
 * and syncs the progress. A refusal ends in showError(), which picks the pop-up by the server's
 * code.
 */
#include "server/login/EmailLoginController.h"

#include "app/base/QuorvinExtensions.h"
#include "engine/core/Log.h"
#include "server/accounts/QuorvinServer.h"
#include "server/login/LogInBehindLoader.h"
#include "server/login/LoginController.h"
#include "server/login/LoginWindow.h"
#include "ui/WinManager.h"
#include "ui/popups/PopupManager.h"

using namespace Quorvin;

REGISTER_COMPONENT(EmailLoginController);

namespace {

constexpr int emailNotFoundCode = 1;
constexpr int wrongPasswordCode = 2;

void showError(const ServerError& error)
{
    Log::info("EmailLoginController | SignIn: {0}", QuorvinExtensions::ParseServerError(error));
    if (error.Code == emailNotFoundCode)
        PopupManager::ShowEmailNotFoundPopup();
    else if (error.Code == wrongPasswordCode)
        PopupManager::ShowWrongPasswordPopup();
    else
        // Also a failed connection, which has no code: the learner must hear that nothing happened.
        PopupManager::ShowLoginErrorPopup("EmailLoginController", "email", error);
}

} // namespace

Routine EmailLoginController::SignIn()
{
    const Ref<LoginWindow> window = WinManager::instance().findWindowInStack<LoginWindow>();
    if (!window)
        co_return;
    // The fields are copied before the routine suspends, so nothing is read from the window
    // afterwards.
    const EmailData emailData{window->GetLogin(), window->GetPassword()};
    std::optional<LoginResponse> reply;
    co_await logInBehindLoader(&QuorvinServer::LoginViaEmail, emailData, &reply, showError);
    // Still empty after a failure, which logInBehindLoader() has by then reported through
    // showError().
    if (reply) {
        LoginController::Instance()->AfterLoginCallback(
            {.LoginMethod = LoginMethod::Email, .LoginResponse = *reply, .SocialData = emailData});
    }
}
