#pragma once

#include "ui/overlay/OverlayWindow.h"

namespace Quorvin {

/// An overlay pop-up. Its template has the clips "PopupShow" and "PopupHide" as states, and its buttons under
/// "buttons".
class UIPopupWindow : public Window {
public:
    void Show() override;
    void Hide() override;
    void escapeClicked() override;
    /// Replaces what a button does. Button 0 always hides the pop-up; one that does not exist is ignored.
    virtual void SetDelegate(int btnID, std::function<void()> action, bool hideOnTap);

    std::function<void()> escapeCallBack;

protected:
    void Awake() override;
    void setButtonAction(int btnID, std::function<void()> action, std::function<bool()> hides);

    std::vector<Node> buttons = Node(this, "buttons").children();

private:
    std::vector<std::function<void()>> _actions{buttons.size()};
};

} // namespace Quorvin
