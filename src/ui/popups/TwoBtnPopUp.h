#pragma once

#include "ui/Popup.h"

/// A question with two answers. The back key and the shadow close it with neither.
class TwoBtnPopUp : public Popup {
public:
    /// A transparent colour means the usual turquoise. Without both captions the buttons read "OK" and "No" and only
    /// close the pop-up.
    static Ref<TwoBtnPopUp> push(const QString& titleText, const Text& infoText, const QString& stayBtnText,
                                 const QString& quitBtnText, BtnCalback btnDelegate, BtnCalback noBtnDelegate = {},
                                 Color btn1Color = {}, Color btn2Color = {});

    Ref<TwoBtnPopUp> setNoBtnDel(BtnCalback action);
    Vec2 getLeftBtnPos() const { return stayLabel.worldPosition(); }
    Vec2 getRightBtnPos() const { return quitLabel.worldPosition(); }

    void btnClicked();
    void quitClicked();

protected:
    void fill(const QString& titleText, const Text& infoText, const QString& stayBtnText, const QString& quitBtnText,
              BtnCalback firstAction, BtnCalback secondAction, Color btn1Color, Color btn2Color);

private:
    void answer(const BtnCalback& action);

    Label title{this, "title"};
    Label infoLabel{this, "text"};
    Button imgBtn1{this, "firstButton", &TwoBtnPopUp::btnClicked};
    Button imgBtn2{this, "secondButton", &TwoBtnPopUp::quitClicked};
    Label stayLabel = imgBtn1.label();
    Label quitLabel = imgBtn2.label();
    BtnCalback btnDelegate;
    BtnCalback noBtnDelegate;
};
