/*
 * Shows the failed-repetition message, with the losing sound played on start and the texts set in
 * setLocal; its button only closes it, with no further action.
 */
#include "ui/popups/failPopup.h"

#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(failPopup);

Ref<failPopup> failPopup::push()
{
    return WinManager::pushPopup<failPopup>("Prefabs/Popups/failPopup");
}

void failPopup::Start()
{
    Popup::Start();
    UiHooks::loseSound();
}

void failPopup::setLocal()
{
    nextLabel.setText(localize("str_ok"));
    failLabel.setText(localize("str_repeate_fail_title").toUpper());
    youlostLifeLabel.setText(localize("str_fail_info"));
}
