/*
 * Opens the ready-made messages of the account, synchronisation and advertising flows, and tracks
 * which overlay pop-ups are up. Most messages are text pop-ups made by show, or by
 * showAfterSpinner where a running Loader has to go first. The one-button pop-up is a single
 * reused overlay instead, and overlays like it enter and leave showedList through UIPopupWindow's
 * Show and Hide. The back key goes to the last entry of that list.
 */
#include "ui/popups/PopupManager.h"

#include "app/base/Analytics.h"
#include "app/base/Constants.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/overlay/Loader.h"
#include "ui/overlay/OneButtonPopup.h"

namespace Quorvin {
namespace {

Ref<TextPopUp> show(const char* titleKey, const char* textKey)
{
    return TextPopUp::Push(localize(titleKey), localize(textKey));
}

Ref<TextPopUp> showAfterSpinner(const char* titleKey, const char* textKey)
{
    // This also cancels the spinner's time-out, so its callback cannot fire once the message is
    // up.
    Loader::Hide();
    return show(titleKey, textKey);
}

void sendErrorEvent(const char* name, AnalyticsParams params, const std::optional<ServerError>& error)
{
    // All four keys are sent even without an error, then with empty values, so the event keeps the
    // same shape.
    params.emplace_back("code", error ? error->Code : QVariant());
    params.emplace_back("name", error ? error->Name : QVariant());
    params.emplace_back("message", error ? error->Message : QVariant());
    params.emplace_back("status", error ? error->Status : QVariant());
    Analytics::SendEvent({name, std::move(params)});
}

} // namespace

void PopupManager::AddPopup(Ref<UIPopupWindow> popup)
{
    // Showing a pop-up again moves it to the end instead of listing it twice: with A and B listed,
    // adding A gives B, A, and the back key reaches A.
    RemovePopup(popup);
    showedList.push_back(popup);
}

void PopupManager::RemovePopup(Ref<UIPopupWindow> popup)
{
    // Does nothing when the pop-up is not listed, as on a first showing.
    std::erase(showedList, popup);
}

void PopupManager::escapeClicked()
{
    if (isPopupShowed())
        showedList.back()->escapeClicked();
}

void PopupManager::ShowOneBtnIvraPopup(const QString& header, const QString& message, BtnCalback callback,
                                       BtnCalback escapeCallBack, const QString& btnText, bool protectedFromEscButton,
                                       bool hideAfterBtnClick)
{
    // Built on first use and kept. Since the next message reuses it, every setting below is
    // written on each call; one left out would carry over from the message before.
    if (!oneButtonPopupIvra)
        oneButtonPopupIvra = Templates::instantiate<OneButtonPopup>("Prefabs/Popups/OneButtonPopup", Screen::overlay());
    OneButtonPopup& popup = *oneButtonPopupIvra;
    popup.SetHeader(header);
    popup.SetMessage(message);
    // Passing true leaves the decision to hideAfterBtnClick, which is read at the tap and can
    // therefore be set further down.
    popup.SetDelegate(0, std::move(callback), true);
    popup.escapeCallBack = std::move(escapeCallBack);
    // An empty text selects the standard label.
    popup.SetButtonText(btnText.isEmpty() ? localize("str_btn_understandably") : btnText);
    popup.protectedFromEscButton = protectedFromEscButton;
    popup.hideAfterBtnClick = hideAfterBtnClick;
    popup.Show();
}

Ref<TextPopUp> PopupManager::ShowCodeExpiredPopup()
{
    // Like the other messages made by show, this leaves a running spinner alone; a caller that has
    // one up must hide it.
    return show("str_login_error", "str_code_expired");
}

Ref<TextPopUp> PopupManager::ShowCodeSentPopup()
{
    return show("str_login_done", "str_login_code_sent_to_email");
}

Ref<TextPopUp> PopupManager::ShowWrongCodePopup()
{
    return show("str_login_error", "str_wrong_code");
}

Ref<TextPopUp> PopupManager::ShowIncorrectEmailPopup()
{
    return show("str_login_error", "str_login_incorrect_email");
}

Ref<TextPopUp> PopupManager::ShowEmailAlreadyTakenPopup()
{
    return show("str_login_error", "str_email_already_taken");
}

Ref<TextPopUp> PopupManager::ShowIncorrectPasswordPopup()
{
    return show("str_login_error", "str_login_incorrect_password");
}

Ref<TextPopUp> PopupManager::ShowEmailNotFoundPopup()
{
    return show("str_login_error", "str_login_email_not_found");
}

Ref<TextPopUp> PopupManager::ShowWrongPasswordPopup()
{
    return show("str_login_error", "str_login_wrong_password");
}

Ref<TextPopUp> PopupManager::ShowSuccessDeleteUserDataPopup()
{
    return show("str_profille_removed_data_popup_header", "str_profille_removed_data_popup_message");
}

Ref<TextPopUp> PopupManager::ShowErrorDeleteUserDataPopup()
{
    return show("str_header_loging_error", "str_popup_server_data_delete_error_desc");
}

Ref<TextPopUp> PopupManager::ShowErrorDeleteUser404DataPopup()
{
    return show("str_header_loging_error", "str_popup_server_data_delete_404_error_desc");
}

Ref<TextPopUp> PopupManager::ShowDumpUploadErrorPopup()
{
    // Typically follows a server call made behind the spinner, so the spinner is taken down before
    // the message appears.
    return showAfterSpinner("str_popup_slow_internet_header", "str_popup_slow_internet_message");
}

Ref<TextPopUp> PopupManager::ShowSyncSuccessPopup()
{
    return showAfterSpinner("str_popup_update_sync_sucesfull_header", "str_popup_update_sync_sucesfull_message");
}

Ref<TextPopUp> PopupManager::ShowSyncErrorPopup()
{
    return showAfterSpinner("str_popup_sync_error_header", "str_popup_sync_error_message");
}

Ref<TextPopUp> PopupManager::ShowRegErrorPopup(const QString& placement, const ServerError& serverError)
{
    // The event goes out before the message is built. Unlike ShowLoginErrorPopup, this method does
    // not hide the spinner.
    sendErrorEvent(AnalyticsConstants::REG_ERROR, {{"placement", placement}}, serverError);
    return show("str_login_error", "str_reg_error_desc");
}

Ref<TextPopUp> PopupManager::ShowLoginErrorPopup(const QString& placement, const QString& loginType,
                                                 const std::optional<ServerError>& serverError)
{
    // The error may be absent here, in which case its four values are sent empty.
    sendErrorEvent(AnalyticsConstants::LOGIN_ERROR, {{"placement", placement}, {"loginType", loginType}}, serverError);
    return showAfterSpinner("str_header_loging_error", "str_header_loging_message");
}

void PopupManager::ShowNoAdPopup(BtnCalback errorAd)
{
    // The callback is tied to the closing of the message, and the pop-up itself is not handed back
    // to the caller.
    show("str_popup_ads_not_ready_header", "str_popup_ads_not_ready_tip")->setCloseCallback(std::move(errorAd));
}

Ref<TextPopUp> PopupManager::ShowNoInternetPopup(BtnCalback onClick)
{
    return TextPopUp::ShowInternetProblemWin()->setCloseCallback(std::move(onClick));
}

void PopupManager::ShowLoginPopup()
{
    // Builds nothing here: the invitation comes from the hook.
    UiHooks::showLoginInvitation();
}

// The parameters are taken by value because the coroutine goes on after its caller has moved on;
// references could dangle once the wait is over.
Routine PopupManager::ShowLoginSuccessPopup(QString placement, QString loginType, int userId, BtnCalback btnClicked)
{
    // Neither the event nor the message comes before this wait ends, and until then this method
    // leaves the spinner as it is.
    co_await seconds(Constants::POPUP_SHOW_TIMEOUT);
    Analytics::SendEvent(
        {AnalyticsConstants::LOGIN_SUCCESS, {{"placement", placement}, {"loginType", loginType}, {"userId", userId}}});
    showAfterSpinner("str_login_success_popup_header", "str_login_success_popup_desc")->setBtnCallback(btnClicked);
}

} // namespace Quorvin
