/*
 * Keeps the current window apart from a queue of covered ones and moves windows between the two as
 * they open and close. Opening makes the new window current at once, but the old one is retired
 * only when the appearing animation ends. Closing takes the next current window from the back of
 * the queue. Afterwards a pass over the whole stack decides which covered windows are drawn.
 */
#include "ui/WinManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprites.h"
#include "ui/InAppBrowser.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/popups/TwoBtnPopUp.h"

Ref<Window> WinManager::pushPopup(Ref<Window> popup, eTranslation translation)
{
    push(popup, WindowType::WindowTypePopup, translation);
    return popup;
}

void WinManager::push(Ref<Window> window, WindowType wt, eTranslation translation)
{
    // The stack changes before the animation starts, so another push during the slide already
    // lands above this window. With no current window nothing is queued, and the new one becomes
    // the bottom.
    const Ref<Window> oldWindow = std::exchange(currentWin, window);
    if (oldWindow)
        winQueue.push_back(oldWindow);
    window->node().setParent(canvasGO());
    window->winType = wt;
    window->setAnimation(translation, true, [window, oldWindow] {
        window->active();
        // Activation may have closed the new window again.
        if (!oldWindow || window->isPulled())
            return;
        oldWindow->disactive();
        if (!window->isTranspirent)
            oldWindow->disappear();
        instance().concealWhatIsCovered();
    });
    window->willAppear();
}

Ref<Window> WinManager::GetWin(WindowType wt)
{
    const Ref<Window> window = getPrefab(getPrefabNameForWindowType(wt));
    window->winType = wt;
    return window;
}

void WinManager::setBottomWin(Ref<Window> window)
{
    winQueue.clear();
    currentWin = window;
}

Ref<Window> WinManager::PullWin(bool activeNextWin)
{
    // An empty queue means that the current window is the bottom one, which stays open and is
    // returned as it is.
    if (winQueue.empty()) {
        Log::info("WinManager::PullWin Error winQueue.Count == 0");
        return currentWin;
    }
    // The successor is current before the leaving window is told, so whatever that window asks of
    // the stack while closing already gets the new state.
    const Ref<Window> leaving = std::exchange(currentWin, winQueue.back());
    winQueue.pop_back();
    if (leaving) {
        leaving->disactive();
        leaving->leaveStack();
    }
    concealWhatIsCovered();
    currentWin->willAppear();
    if (activeNextWin)
        currentWin->active();
    if (winQueue.empty())
        releaseMemoryAtRest();
    return currentWin;
}

Ref<Window> WinManager::PullWin(Ref<Window> win, bool activeNextWin)
{
    // Only closing the current window brings up another one, so activeNextWin has no effect for a
    // covered window.
    if (win && win == currentWin)
        return PullWin(activeNextWin);
    if (win && std::erase(winQueue, win) > 0) {
        win->leaveStack();
        concealWhatIsCovered();
    }
    return currentWin;
}

Ref<Window> WinManager::PullAllWinButBottom(bool activeNextWin)
{
    // Passing false keeps the windows in between from being activated on the way down; they still
    // get willAppear.
    while (!winQueue.empty())
        PullWin(false);
    if (activeNextWin && currentWin) {
        currentWin->willAppear();
        currentWin->active();
    }
    return currentWin;
}

Ref<Window> WinManager::ReplaceWin(Ref<Window> win, WindowType wt)
{
    if (win && win == currentWin) {
        PullWin(true);
        return UIManager::Show(wt);
    }
    const auto place = std::ranges::find(winQueue, win);
    if (!win || place == winQueue.end())
        return {};

    // The new window takes over the slot in the queue and the sibling index, so stack order and
    // drawing order still agree. It opens without a slide, which is why its opening steps are
    // called here directly.
    const Ref<Window> replacement = *place = GetWin(wt);
    replacement->node().setSiblingIndex(win->node().siblingIndex());
    replacement->willAppear();
    replacement->active();
    replacement->appear();
    win->disactive();
    win->destroy();
    concealWhatIsCovered();
    return replacement;
}

Ref<Window> WinManager::getCurrentWindow() const
{
    // Groups as (currentWin || winQueue.empty()) ? currentWin : winQueue.front(), so the bottom
    // window stands in when there is no current one.
    return currentWin || winQueue.empty() ? currentWin : winQueue.front();
}

Ref<Window> WinManager::getPreviewWindow() const
{
    return currentWin && !winQueue.empty() ? winQueue.back() : nullptr;
}

Ref<Window> WinManager::getBottomWin() const
{
    return winQueue.empty() ? currentWin : winQueue.front();
}

void WinManager::ActiveCurrent()
{
    if (const Ref<Window> window = getCurrentWindow())
        window->active();
}

void WinManager::ActivePreview()
{
    if (const Ref<Window> window = getPreviewWindow())
        window->active();
}

void WinManager::sendEventToAllWindows(const QString& eventStr)
{
    // Works on a copy because a handler may open or close windows, which would change winQueue
    // during the loop. The current window hears the event first, then the covered ones from the
    // bottom up.
    std::vector windows = winQueue;
    windows.insert(windows.begin(), currentWin);
    for (const Ref<Window>& window : windows) {
        if (window)
            window->eventHandling(eventStr);
    }
}

bool WinManager::canShowServerMessage(ServMessType type) const
{
    return !currentWin || currentWin->allowsServerMessage(type);
}

void WinManager::esqapeClicked()
{
    if (const Ref<Window> window = getCurrentWindow())
        window->esqapeClicked();
    else
        tryToQuit();
}

void WinManager::tryToQuit()
{
    TwoBtnPopUp::push(localize("str_quit_win_title"), localize("str_quit_win_text"), localize("str_stay"),
                      localize("str_quit"), {}, Application::quit);
}

void WinManager::showLicese()
{
    InAppBrowser::open("/privacypolicy_en.htm", localize("str_privacy_policy"), localize("str_go_back"));
}

void WinManager::ShowTerms()
{
    InAppBrowser::open("/TermsofuseAll.html", localize("str_termsofuse"), localize("str_go_back"));
}

Node WinManager::canvasGO()
{
    return Screen::canvas();
}

Vec2 WinManager::convasSize()
{
    return Screen::size();
}

double WinManager::currentAspect()
{
    return Screen::pixelSize().x / Screen::pixelSize().y;
}

QString WinManager::getSprite(const QString& spriteName, const QString& spriteNameReserv)
{
    if (Sprites::isNamed(spriteName))
        return spriteName;
    return Sprites::isNamed(spriteNameReserv) ? spriteNameReserv : "nullImg";
}

Image WinManager::createImg(const QString& spriteName, const Node& parent)
{
    const Image image(Templates::instantiate("Prefabs/elements/image", parent));
    image.setSprite(getSprite(spriteName));
    // Measures the sprite the image ended up with: one of 200 by 100 gives an image of 100 by 50.
    image.setSize(Sprites::naturalSize(image.sprite()) * 0.5);
    return image;
}

void WinManager::releaseMemoryAtRest()
{
    // Starts the delay over, so several closings in quick succession lead to one release.
    _pendingRelease.stop();
    // A few milliseconds of collecting and trimming, while the bottom window draws nothing and waits for a tap;
    // a window opened meanwhile puts it off until the learner is back.
    _pendingRelease = currentWin->callAfter(releaseDelay, [] {
        if (instance().winQueue.empty())
            Templates::unloadUnused();
    });
}

/// Keeps exactly those windows out of sight that lie under a full one, however the stack came to be as it is.
void WinManager::concealWhatIsCovered()
{
    const auto coversAll = [](const Ref<Window>& window) {
        // A window that is still appearing does not count as covering, so the one beneath stays in
        // sight during the slide.
        return window && !window->isTranspirent && window->state() != Window::eWinState::WinStateAppear;
    };
    bool covered = coversAll(currentWin);
    // Goes from the top down, carrying along whether a full window has been met. With full A, full
    // B and pop-up C from the bottom up, C covers nothing, B stays in sight and A is concealed.
    for (auto window = winQueue.rbegin(); window != winQueue.rend(); ++window) {
        if (*window)
            (*window)->node().setConcealed(covered);
        covered = covered || coversAll(*window);
    }
}
