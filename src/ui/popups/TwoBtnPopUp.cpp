/*
 * Fills a two-button question and runs the action of the button that was pressed. Both buttons go
 * through answer, which closes the pop-up before it calls the stored action.
 */
#include "ui/popups/TwoBtnPopUp.h"

#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(TwoBtnPopUp);

Ref<TwoBtnPopUp> TwoBtnPopUp::push(const QString& titleText, const Text& infoText, const QString& stayBtnText,
                                   const QString& quitBtnText, BtnCalback btnDelegate, BtnCalback noBtnDelegate,
                                   Color btn1Color, Color btn2Color)
{
    const auto popup = WinManager::pushPopup<TwoBtnPopUp>("Prefabs/Popups/TwoBtnPopUp");
    popup->fill(titleText, infoText, stayBtnText, quitBtnText, std::move(btnDelegate), std::move(noBtnDelegate),
                btn1Color, btn2Color);
    return popup;
}

Ref<TwoBtnPopUp> TwoBtnPopUp::setNoBtnDel(BtnCalback action)
{
    noBtnDelegate = std::move(action);
    return this;
}

void TwoBtnPopUp::btnClicked()
{
    answer(btnDelegate);
}

void TwoBtnPopUp::quitClicked()
{
    answer(noBtnDelegate);
}

void TwoBtnPopUp::fill(const QString& titleText, const Text& infoText, const QString& stayBtnText,
                       const QString& quitBtnText, BtnCalback firstAction, BtnCalback secondAction, Color btn1Color,
                       Color btn2Color)
{
    constexpr Color usualColor = Color::rgb(0, 226, 203);
    infoLabel.setText(infoText);
    title.setText(titleText.toUpper());
    // Color() doubles as "not given", so a caller cannot ask for that exact colour.
    imgBtn1.setColor(btn1Color == Color() ? usualColor : btn1Color);
    imgBtn2.setColor(btn2Color == Color() ? usualColor : btn2Color);

    // One missing caption discards the other as well: "Stay" with an empty second caption still
    // reads "OK" and "No", and both actions are dropped. An action given later through setNoBtnDel
    // is kept.
    const bool captioned = !stayBtnText.isEmpty() && !quitBtnText.isEmpty();
    stayLabel.setText(captioned ? stayBtnText : localize("str_ok"));
    quitLabel.setText(captioned ? quitBtnText : localize("str_no"));
    if (captioned) {
        btnDelegate = std::move(firstAction);
        noBtnDelegate = std::move(secondAction);
    }
}

void TwoBtnPopUp::answer(const BtnCalback& action)
{
    // A second tap, on either button, is ignored once the pop-up is pulled, so one question gets
    // one answer.
    if (isPulled())
        return;
    UiHooks::clickSound();
    close();
    if (action)
        action();
}
