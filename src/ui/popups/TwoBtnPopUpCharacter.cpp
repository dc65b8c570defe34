/*
 * Shows the two-button question on the mascot's template, leaving the texts, colours and actions
 * to the inherited fill and the taps to the base class. The template therefore needs the child
 * names that the base class binds, such as "firstButton" and "secondButton".
 */
#include "ui/popups/TwoBtnPopUpCharacter.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(TwoBtnPopUpCharacter);

// The capital matters: the inherited lower-case push is still reachable through this class, but it
// loads the plain template and returns the base type.
Ref<TwoBtnPopUpCharacter> TwoBtnPopUpCharacter::Push(const QString& titleText, const Text& infoText,
                                                     const QString& stayBtnText, const QString& quitBtnText,
                                                     BtnCalback btnDelegate, BtnCalback noBtnDelegate, Color btn1Color,
                                                     Color btn2Color)
{
    const auto popup = WinManager::pushPopup<TwoBtnPopUpCharacter>("Prefabs/Popups/TwoBtnPopUpCharacter");
    popup->fill(titleText, infoText, stayBtnText, quitBtnText, std::move(btnDelegate), std::move(noBtnDelegate),
                btn1Color, btn2Color);
    return popup;
}

// Passes no colours, so both buttons get the usual one.
Ref<TwoBtnPopUpCharacter> TwoBtnPopUpCharacter::pushWithCharacter(const QString& titleText, const Text& infoText,
                                                                  const QString& stayBtnText,
                                                                  const QString& quitBtnText, BtnCalback btnDelegate,
                                                                  BtnCalback noBtnDelegate)
{
    return Push(titleText, infoText, stayBtnText, quitBtnText, std::move(btnDelegate), std::move(noBtnDelegate));
}
