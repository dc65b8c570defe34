/*
 * Shows and hides overlay windows in place and tells subscribers before and after each change.
 * Show and Hide move no window gradually; the sliding is done separately by UIWindowAnimation,
 * whose duration they use to time the later event.
 */
#include "ui/overlay/OverlayWindow.h"

#include "ui/tweens/Animations.h"

namespace Quorvin {
namespace {

AnimatedObject& slide(Window& window, double from, double to)
{
    const Node node = window.node();
    node.setShift({from, 0});
    return animate<AnimatedObject>(&window, UIWindowAnimation::duration)->setProcessDel([=](double progress) {
        node.setShift({lerp(from, to, progress), 0});
    });
}

} // namespace

void Window::Subscribe(ShowHideEvent event, std::function<void()> callback)
{
    eventMap[event].push_back(std::move(callback));
}

void Window::Show()
{
    // Drops the deactivation that a recent Hide may still have waiting, which would switch the
    // window off again.
    cancelTimedCalls();
    raise(ShowHideEvent::BeforeShow);
    node().setActive(true);
    node().setShift({UIWindowAnimation::xShowedPos, 0});
    callAfter(UIWindowAnimation::duration, [this] { raise(ShowHideEvent::AfterShow); });
}

void Window::Hide()
{
    raise(ShowHideEvent::BeforeHide);
    cancelTimedCalls();
    if (hideInstantly) {
        raise(ShowHideEvent::AfterHide);
        node().setActive(false);
        return;
    }
    callAfter(UIWindowAnimation::duration, [this] {
        node().setActive(false);
        raise(ShowHideEvent::AfterHide);
    });
}

void Window::ShowOutOfSight()
{
    node().setShift({UIWindowAnimation::xHidedPos, 0});
    node().setActive(true);
}

void Window::raise(ShowHideEvent event)
{
    // Loops over a copy, so a subscriber may subscribe or unsubscribe while the event is being
    // raised.
    for (const auto& subscriber : ShowHideAction(eventMap[event]))
        subscriber();
    CustomReactions(event);
}

void UIWindowAnimation::Show(Window& window)
{
    slide(window, xHidedPos, xShowedPos);
}

void UIWindowAnimation::Hide(Window& window)
{
    // Starts from the current shift, so a window caught halfway in does not jump.
    slide(window, window.node().shift().x, xHidedPos).setEndDel([node = window.node()] { node.setActive(false); });
}

} // namespace Quorvin
