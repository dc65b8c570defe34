#pragma once

#include "app/base/ServerError.h"
#include "ui/Popup.h"

/// A message with one button. However it is dismissed its close action runs; the button then runs the OK action too.
class TextPopUp : public Popup {
public:
    /// An empty `btnText` keeps the template's "OK".
    static Ref<TextPopUp> push(const Text& text, const QString& title, const QString& btnText = {},
                               BtnCalback btnDelegate = {}, BtnCalback btnCloseDelegate = {});
    /// With the mascot.
    static Ref<TextPopUp> pushWithChar(const Text& text, const QString& title, const QString& btnText = {},
                                       BtnCalback btnDelegate = {}, BtnCalback btnCloseDelegate = {});
    /// The title comes first here.
    static Ref<TextPopUp> Push(const QString& title, const Text& text, const QString& btnText = {},
                               BtnCalback btnDelegate = {}, BtnCalback btnCloseDelegate = {});

    static Ref<TextPopUp> Show5HintsPopup();
    /// The usual answer to a failed game-server call. Shows nothing over a duel while its tutorial runs.
    static Ref<TextPopUp> ShowConnectionProblem(WWWError error, int responeCode = 0);
    static Ref<TextPopUp> ShowServerProblemWin(WWWError error, int responeCode = 0);
    static Ref<TextPopUp> ShowInternetProblemWin();
    /// Why the server inside the app is down: a newer release wrote its data.
    static Ref<TextPopUp> ShowServerDataNewer();

    Ref<TextPopUp> setText(const Text& tStr, const QString& titleStr);
    Ref<TextPopUp> setBtnInfo(const QString& btnStr, BtnCalback action);
    Ref<TextPopUp> setBtnCallback(BtnCalback action);
    Ref<TextPopUp> setCloseCallback(BtnCalback action);
    /// Despite its name, true shows the close control.
    Ref<TextPopUp> setCloseBtnNotActive(bool t);

    void okClicked();
    void backClicked() override;

private:
    void Start() override;

    Label title{this, "title"};
    Label text{this, "text"};
    Button okButton{this, "okButton", &TextPopUp::okClicked};
    Label btnLabel = okButton.label();
    Button closeBtn{this, "closeButton", &TextPopUp::backClicked};
    Image character{this, "character", Presence::Optional};
    BtnCalback btnDelegate;
    BtnCalback btnCloseDelegate;
};
