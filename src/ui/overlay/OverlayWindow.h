#pragma once

#include "engine/ui/Controls.h"

#include <map>

namespace Quorvin {

enum class ShowHideEvent { BeforeShow, AfterShow, BeforeHide, AfterHide, ForceUpdate };

/// Base of the overlay kit: windows that stay in the scene and are shown and hidden in place, apart from the stack.
class Window : public Component {
public:
    void Subscribe(ShowHideEvent event, std::function<void()> callback);
    void UnsubscribeAll(ShowHideEvent event) { eventMap.erase(event); }
    void UnsubscribeAll() { eventMap.clear(); }

    virtual void Show();
    virtual void Hide();
    /// Active, but beside the screen.
    virtual void ShowOutOfSight();
    virtual void escapeClicked() {}

    bool hideInstantly = node().get("hideInstantly").toBool();
    bool protectedFromEscButton = false;

protected:
    /// Runs after the subscribers of each event.
    virtual void CustomReactions(ShowHideEvent /*event*/) {}

private:
    using ShowHideAction = std::vector<std::function<void()>>;

    void raise(ShowHideEvent event);

    std::map<ShowHideEvent, ShowHideAction> eventMap;
};

/// Slides an overlay window in from the side, and out again.
class UIWindowAnimation {
public:
    static constexpr double xHidedPos = 1270;
    static constexpr double xShowedPos = 0;
    static constexpr double duration = 0.4;

    static void Show(Window& window);
    static void Hide(Window& window);
};

} // namespace Quorvin
