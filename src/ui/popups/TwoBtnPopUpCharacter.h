#pragma once

#include "ui/popups/TwoBtnPopUp.h"

/// A question with two answers, asked by the mascot.
class TwoBtnPopUpCharacter : public TwoBtnPopUp {
public:
    static Ref<TwoBtnPopUpCharacter> Push(const QString& titleText, const Text& infoText, const QString& stayBtnText,
                                          const QString& quitBtnText, BtnCalback btnDelegate,
                                          BtnCalback noBtnDelegate = {}, Color btn1Color = {}, Color btn2Color = {});
    static Ref<TwoBtnPopUpCharacter> pushWithCharacter(const QString& titleText, const Text& infoText,
                                                       const QString& stayBtnText, const QString& quitBtnText,
                                                       BtnCalback btnDelegate, BtnCalback noBtnDelegate = {});
};
