/*
 * Runs the buttons and the showing and hiding of an overlay pop-up, and keeps PopupManager's list
 * in step with what is shown.
 */
#include "ui/overlay/UIPopupWindow.h"

#include "ui/popups/PopupManager.h"

namespace Quorvin {

void UIPopupWindow::Awake()
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button(buttons[i]).onClick(this, [this, i] {
            // The action is copied, so it may replace itself through SetDelegate while it runs. A
            // button without one does nothing.
            if (const auto action = _actions[i])
                action();
        });
    }
}

void UIPopupWindow::Show()
{
    // Cancels the deactivation left by a Hide less than 0.35 earlier.
    cancelTimedCalls();
    node().setActive(true);
    node().setTakesInput(true);
    node().set("state", "PopupShow");
    PopupManager::Instance()->AddPopup(this);
}

void UIPopupWindow::Hide()
{
    constexpr double hideTime = 0.35;
    node().setTakesInput(false);
    node().set("state", "PopupHide");
    callAfter(hideTime, [this] { node().setActive(false); });
    // Leaves the list at once, while the closing clip still plays, so the back key no longer
    // reaches this pop-up.
    PopupManager::Instance()->RemovePopup(this);
}

void UIPopupWindow::escapeClicked()
{
    if (!protectedFromEscButton)
        Hide();
    // Runs for a protected pop-up too, although that one stays open.
    if (escapeCallBack)
        escapeCallBack();
}

void UIPopupWindow::SetDelegate(int btnID, std::function<void()> action, bool hideOnTap)
{
    setButtonAction(btnID, std::move(action), [hides = btnID == 0 || hideOnTap] { return hides; });
}

void UIPopupWindow::setButtonAction(int btnID, std::function<void()> action, std::function<bool()> hides)
{
    if (btnID < 0 || btnID >= int(_actions.size()))
        return;
    _actions[btnID] = [this, action = std::move(action), hides = std::move(hides)] {
        if (action)
            action();
        // Asked after the action, so the action can still influence the answer.
        if (hides())
            Hide();
    };
}

} // namespace Quorvin
