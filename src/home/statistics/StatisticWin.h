#pragma once

#include "home/statistics/BaseView.h"
#include "ui/Window.h"
#include "ui/widgets/TabsController.h"

/// The learner's own figures on three tabs: the last 30 days, the learned words and the liked words.
class StatisticWin : public Window {
public:
    void Click30DaysStat();
    void ClickLearnedWords();
    void ClickLikedWords();
    void showTutorial();

private:
    void Start() override;
    void showPanel(const Node& panel);
    void showWords(const Node& panel);

    Button backButton{this, "backButton", &StatisticWin::backClicked};
    Child<TabsController> tabs{this, "tabs"};
    Button monthTab{this, "monthTab", &StatisticWin::Click30DaysStat};
    Button learnedTab{this, "learnedTab", &StatisticWin::ClickLearnedWords};
    Button likedTab{this, "likedTab", &StatisticWin::ClickLikedWords};
    Node panel30days{this, "panel30days"};
    Node panelLearnedWords{this, "panelLearnedWords"};
    Node panelLikedWords{this, "panelLikedWords"};
    /// Those that load at the start; the word grids load when their tab is tapped.
    std::vector<Ref<BaseView>> views = panel30days.componentsInChildren<BaseView>();
};
