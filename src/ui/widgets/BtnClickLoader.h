#pragma once

#include "engine/ui/Controls.h"

/// Behind the `BusyButton` piece: swaps the button's content for a spinner from a tap until its work has ended, and
/// ignores taps meanwhile.
class BtnClickLoader : public Component {
public:
    /// The work. It ends by calling `completedEvent`, at once or later.
    void setClickEvent(std::function<void()> action) { clickEvent = std::move(action); }
    void clicked();
    void completedEvent();
    /// `completedEvent` as a callback to hand on.
    std::function<void()> completion() { return guard(&BtnClickLoader::completedEvent); }

private:
    void Awake() override;
    void setBusy(bool busy);

    std::function<void()> clickEvent;
    Node defaultObj{this, "icon"};
    Node loader{this, "spinner"};
    bool isClicked = false;
};
