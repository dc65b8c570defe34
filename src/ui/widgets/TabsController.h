#pragma once

#include "engine/ui/Controls.h"

/// Behind the `Tab` piece.
class TabState : public Component {
public:
    void setState(bool selected);
    void showBadge(int count);
    void HideBadge() { tabRedCircle.setActive(false); }

    Button back{node()};
    Label text{this, "label"};

private:
    Node tabRedCircle{this, "badge"};
    Label tabCircleText{this, "badge/count"};
};

/// A row of tabs, the first of them selected to begin with.
class TabsController : public Component {
public:
    void CleanSelection();
    void SelectTab(int num);
    /// A count of 0 hides the badge.
    void SetBadge(int tabNum, int badgeCouner);

    Children<TabState> tabs{this};

private:
    void Awake() override { SelectTab(0); }
    bool hasTab(int num) const { return num >= 0 && num < int(tabs.size()); }
};
