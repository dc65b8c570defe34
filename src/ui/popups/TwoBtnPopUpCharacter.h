#pragma once

#include "ui/popups/TwoBtnPopUp.h"

enum class AB_Group_Name;
namespace Quorvin {
enum class Placement;
}

/// A question with two answers, asked by the mascot.
class TwoBtnPopUpCharacter : public TwoBtnPopUp {
public:
    static Ref<TwoBtnPopUpCharacter> Push(const QString& titleText, const Text& infoText, const QString& stayBtnText,
                                          const QString& quitBtnText, BtnCalback btnDelegate,
                                          BtnCalback noBtnDelegate = {}, Color btn1Color = {}, Color btn2Color = {});
    static Ref<TwoBtnPopUpCharacter> pushWithCharacter(const QString& titleText, const Text& infoText,
                                                       const QString& stayBtnText, const QString& quitBtnText,
                                                       BtnCalback btnDelegate, BtnCalback noBtnDelegate = {});

    /// Shows a rewarded ad, the first time each day after asking. Declining runs neither action.
    static void ShowAdPopup(BtnCalback successAd, BtnCalback errorAd, Quorvin::Placement placement,
                            AB_Group_Name groupName);
};
