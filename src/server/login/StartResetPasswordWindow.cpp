#include "server/login/StartResetPasswordWindow.h"

#include "app/base/QuorvinExtensions.h"
#include "app/base/Session.h"
#include "engine/core/Log.h"
#include "server/accounts/QuorvinServer.h"
#include "server/login/EndResetPasswordWindow.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/UITextElement.h"
#include "vocabulary/sound/SoundManager.h"

using namespace Quorvin;

REGISTER_COMPONENT(StartResetPasswordWindow);

namespace {

constexpr int notFoundStatus = 404;
constexpr int badRequestStatus = 400;
constexpr int wrongCodeStatus = 403;

/// Whatever else went wrong, the learner hears that nothing happened.
void showOtherError(const ServerError& error)
{
    PopupManager::ShowRegErrorPopup("StartResetPasswordWindow", error);
}

} // namespace

void StartResetPasswordWindow::shown()
{
    fieldEmail.setText("");
    fieldCode.setText("");
    askForCode(false);
}

void StartResetPasswordWindow::askForCode(bool verify)
{
    verifyCode = verify;
    txtCode->setLocKey(verify ? "str_login_enter_code" : "str_login_reset_hint");
    txtButton->setLocKey(verify ? "str_login_accept" : "str_login_send_code");
    fieldCode.setActive(verify);
}

void StartResetPasswordWindow::Button_OnClick()
{
    SoundManager::instanse().clickSound();
    if (!verifyCode) {
        Session::instance().startRoutine(GetCode(this, fieldEmail.text()));
        return;
    }
    if (fieldCode.text().trimmed().isEmpty()) {
        PopupManager::ShowWrongCodePopup();
        return;
    }
    Session::instance().startRoutine(CheckCode(fieldEmail.text(), fieldCode.text()));
}

Routine StartResetPasswordWindow::GetCode(Ref<StartResetPasswordWindow> window, QString email)
{
    Loader::Show();
    std::optional<ServerError> failure;
    bool sent = false;
    co_await QuorvinServer::GenerateEmailCode(
        {email}, [&sent](const SentCode&) { sent = true; }, [&failure](const ServerError& error) { failure = error; });
    Loader::Hide();
    if (sent) {
        if (window)
            window->askForCode(true);
        PopupManager::ShowCodeSentPopup();
        co_return;
    }
    const ServerError error = failure.value_or(ServerError{});
    if (error.Status == notFoundStatus)
        PopupManager::ShowEmailNotFoundPopup();
    else if (error.Status == badRequestStatus)
        PopupManager::ShowIncorrectEmailPopup();
    else
        showOtherError(error);
    Log::info("ResetPasswordWindow | Register: {0}", QuorvinExtensions::ParseServerError(error));
}

Routine StartResetPasswordWindow::CheckCode(QString email, QString code)
{
    bool isNumber = false;
    const EmailCode emailCode{email, code.trimmed().toInt(&isNumber)};
    if (!isNumber) {
        PopupManager::ShowWrongCodePopup();
        co_return;
    }
    Loader::Show();
    std::optional<ServerError> failure;
    bool accepted = false;
    co_await QuorvinServer::CheckEmailCode(
        emailCode, [&accepted] { accepted = true; }, [&failure](const ServerError& error) { failure = error; });
    Loader::Hide();
    if (accepted) {
        EndResetPasswordWindow::Show(emailCode.email, emailCode.code);
        co_return;
    }
    const ServerError error = failure.value_or(ServerError{});
    Log::info("ResetPasswordWindow | CheckCode: {0}", QuorvinExtensions::ParseServerError(error));
    if (error.Status == wrongCodeStatus)
        PopupManager::ShowWrongCodePopup();
    else if (error.Status == badRequestStatus)
        PopupManager::ShowIncorrectEmailPopup();
    else
        showOtherError(error);
}
