/*
 * Tabs are addressed by their index from 0. The selection is stored nowhere but in the colours, so
 * SelectTab resets every tab before it marks one.
 */
#include "ui/widgets/TabsController.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(TabState);
REGISTER_COMPONENT(TabsController);

void TabState::setState(bool selected)
{
    back.setColor(selected ? WinManager::blueColor : Color::white());
    text.setColor(selected ? Color::white() : Color::black());
}

void TabState::showBadge(int count)
{
    tabRedCircle.setActive(true);
    tabCircleText.setNumber(count);
}

void TabsController::CleanSelection()
{
    for (const Ref<TabState>& tab : tabs)
        tab->setState(false);
}

void TabsController::SelectTab(int num)
{
    CleanSelection();
    // An index outside the row leaves no tab selected.
    if (hasTab(num))
        tabs[num]->setState(true);
}

void TabsController::SetBadge(int tabNum, int badgeCouner)
{
    if (!hasTab(tabNum))
        return;
    // A negative count hides the badge as well.
    if (badgeCouner > 0)
        tabs[tabNum]->showBadge(badgeCouner);
    else
        tabs[tabNum]->HideBadge();
}
