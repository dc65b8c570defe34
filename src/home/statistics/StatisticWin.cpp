/*
 * Switches between three panels. The first loads its views when the window starts, the other two
 * each time their tab is clicked. Both paths use loadViews, which calls Init on the views before
 * starting their loads.
 */
#include "home/statistics/StatisticWin.h"

#include "learning/tutorial/TutorialController.h"

REGISTER_COMPONENT(StatisticWin);

void StatisticWin::Start()
{
    constexpr double tutorialDelay = 0.8;
    Window::Start();
    loadViews(*this, views);
    callAfter(tutorialDelay, [this] { showTutorial(); });
}

void StatisticWin::showTutorial()
{
    if (!TutorialController::isComplited(TutorialSiries::Statistics))
        TutorialController::ShowTutorialState(TutorialSiries::Statistics, 1);
}

void StatisticWin::Click30DaysStat()
{
    showPanel(panel30days);
}

void StatisticWin::ClickLearnedWords()
{
    showWords(panelLearnedWords);
}

void StatisticWin::ClickLikedWords()
{
    showWords(panelLikedWords);
}

void StatisticWin::showPanel(const Node& panel)
{
    const std::array panels{panel30days, panelLearnedWords, panelLikedWords};
    for (const Node& each : panels)
        each.setActive(each == panel);
    // The position in the array is the tab index, so the array must keep the order of the tabs:
    // the liked words give 2.
    tabs->SelectTab(int(std::ranges::find(panels, panel) - panels.begin()));
}

void StatisticWin::showWords(const Node& panel)
{
    showPanel(panel);
    loadViews(*this, panel.componentsInChildren<BaseView>());
}
