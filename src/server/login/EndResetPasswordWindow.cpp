/*
 * Sends the new password with the code that was accepted for the address, then logs the learner in
 * along the same path as an e-mail log-in. The click handler copies the input into a routine run
 * by Session, so the exchange works on its own data and not on the window's fields.
 */
#include "server/login/EndResetPasswordWindow.h"

#include "app/base/Analytics.h"
#include "app/base/QuorvinExtensions.h"
#include "app/base/Session.h"
#include "engine/core/Log.h"
#include "server/accounts/QuorvinServer.h"
#include "server/login/LogInBehindLoader.h"
#include "server/login/LoginController.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "vocabulary/sound/SoundManager.h"

using namespace Quorvin;

REGISTER_COMPONENT(EndResetPasswordWindow);

namespace {

constexpr int notFoundCode = 404;
constexpr int expiredCode = 2;

// Code 404 with status 404 means an unknown address. Status 404 with any other code falls through:
// code 2 reports an expired code, the rest the general error.
void showError(const ServerError& error)
{
    Log::info("EndResetPasswordWindow | ResetPassword: {0}", QuorvinExtensions::ParseServerError(error));
    // A bare 404 from something between is not the server saying that there is no such account.
    if (error.Code == notFoundCode && error.Status == notFoundCode)
        PopupManager::ShowEmailNotFoundPopup();
    else if (error.Code == expiredCode)
        PopupManager::ShowCodeExpiredPopup();
    else
        PopupManager::ShowRegErrorPopup("EndResetPasswordWindow", error);
}

} // namespace

Ref<EndResetPasswordWindow> EndResetPasswordWindow::Show(const QString& email, int code)
{
    const Ref<EndResetPasswordWindow> window =
        UIManager::Show<EndResetPasswordWindow>(WindowType::EndResetPassword, eTranslation::TranslationNone);
    // The model is set after the window is shown, so shown() must not rely on it; it clears just
    // the password field.
    window->SetModel(email, code);
    return window;
}

void EndResetPasswordWindow::shown()
{
    fieldPassword.setText("");
}

void EndResetPasswordWindow::Button_OnClick()
{
    SoundManager::instanse().clickSound();
    Session::instance().startRoutine(ResetPassword(this, {model.Email, fieldPassword.text(), model.Code}));
}

Routine EndResetPasswordWindow::ResetPassword(Ref<EndResetPasswordWindow> window, ChangePasswordData data)
{
    // An unacceptable password ends here, before the spinner appears or a request goes out. The
    // window stays open for another try.
    if (!QuorvinExtensions::IsPasswordValid(data.password)) {
        PopupManager::ShowIncorrectPasswordPopup();
        co_return;
    }
    co_await nextFrame();
    std::optional<LoginResponse> reply;
    co_await logInBehindLoader(&QuorvinServer::ChangePassword, data, &reply, showError);
    if (!reply)
        co_return;
    Analytics::SendEvent({AnalyticsConstants::PASSWORD_RESTORED, {{"id", reply->id}, {"email", data.email}}});
    // The new password goes into the record, since it is the one that is valid from now on.
    LoginController::Instance()->AfterLoginCallback({.LoginMethod = LoginMethod::Email,
                                                     .LoginResponse = *reply,
                                                     .SocialData = EmailData{data.email, data.password}});
    // The window may have gone during the request; the log-in above is completed either way.
    if (window)
        window->backClicked();
}
