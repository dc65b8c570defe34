/*
 * Swaps dark blue and white between background and label, so the text contrasts in both states.
 */
#include "learning/tutorial/CheckedBtn.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(CheckedBtn);

void CheckedBtn::setActive(bool act)
{
    isActive = act;
    backImg.setColor(act ? WinManager::darkBlueColor : Color::white());
    text.setColor(act ? Color::white() : WinManager::darkBlueColor);
}
