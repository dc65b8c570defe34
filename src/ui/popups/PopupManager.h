#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "ui/popups/TextPopUp.h"

namespace Quorvin {

class OneButtonPopup;
class UIPopupWindow;

/// The ready-made messages of the account, sync and advertising flows, and the list of overlay pop-ups on show.
class PopupManager : public SingletoneBehaviour<PopupManager> {
public:
    void AddPopup(Ref<UIPopupWindow> popup);
    void RemovePopup(Ref<UIPopupWindow> popup);
    bool isPopupShowed() const { return !showedList.empty(); }
    /// Gives the back key to the latest overlay pop-up.
    void escapeClicked();

    /// The mascot's message, above every window and the splash. An empty `btnText` reads "Got it".
    void ShowOneBtnIvraPopup(const QString& header, const QString& message, BtnCalback callback,
                             BtnCalback escapeCallBack, const QString& btnText, bool protectedFromEscButton,
                             bool hideAfterBtnClick);

    static Ref<TextPopUp> ShowCodeExpiredPopup();
    static Ref<TextPopUp> ShowCodeSentPopup();
    static Ref<TextPopUp> ShowWrongCodePopup();
    static Ref<TextPopUp> ShowIncorrectEmailPopup();
    static Ref<TextPopUp> ShowEmailAlreadyTakenPopup();
    static Ref<TextPopUp> ShowIncorrectPasswordPopup();
    static Ref<TextPopUp> ShowEmailNotFoundPopup();
    static Ref<TextPopUp> ShowWrongPasswordPopup();
    static Ref<TextPopUp> ShowSuccessDeleteUserDataPopup();
    static Ref<TextPopUp> ShowErrorDeleteUserDataPopup();
    static Ref<TextPopUp> ShowErrorDeleteUser404DataPopup();
    static Ref<TextPopUp> ShowRegErrorPopup(const QString& placement, const ServerError& serverError);
    /// The action runs once, however the pop-up is dismissed.
    static void ShowNoAdPopup(BtnCalback errorAd);
    static Ref<TextPopUp> ShowNoInternetPopup(BtnCalback onClick = {});
    /// The invitation to register.
    static void ShowLoginPopup();

    // These hide the spinner first.
    static Ref<TextPopUp> ShowDumpUploadErrorPopup();
    static Ref<TextPopUp> ShowSyncSuccessPopup();
    static Ref<TextPopUp> ShowSyncErrorPopup();
    static Ref<TextPopUp> ShowLoginErrorPopup(const QString& placement, const QString& loginType,
                                              const std::optional<ServerError>& serverError);
    static Routine ShowLoginSuccessPopup(QString placement, QString loginType, int userId, BtnCalback btnClicked);

private:
    std::vector<Ref<UIPopupWindow>> showedList;
    Ref<OneButtonPopup> oneButtonPopupIvra;
};

} // namespace Quorvin
