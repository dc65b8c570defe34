/*
 * Carries a window from its first frame to its destruction. Start puts the state machine in
 * WinStateAppear and places the window at the beginning of its way in. Update then drives
 * animateTranslation until endTranslation either moves the window on to WinStateWork and runs the
 * stored end action, or conceals and destroys it. The way out begins in hideSelf, which hands over
 * to beginHide once the window is no longer appearing. Both directions share animDeltaTime,
 * apearTranslation and isAppearAnim.
 */
#include "ui/Window.h"

#include "engine/core/Clock.h"
#include "storage/content/Localization.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"

using enum Window::eWinState;
using enum eTranslation;

namespace {

// What a very long screen keeps free for its rounded corners and camera.
constexpr double longScreenTop = 50;
constexpr double longScreenBottom = 25;
constexpr double usualTopGap = 15;
constexpr double shadowAlpha = 0.2;
/// An animation this short shows only its end.
constexpr double instantTime = 0.05;
constexpr Color disabledGrey = Color::rgb(178, 178, 178);

template <class Value>
void readFromTemplate(const Node& root, const char* property, Value& field)
{
    // A property missing from the template leaves the field at its default, such as 0.3 for
    // apearTime.
    if (const QVariant value = root.get(property); value.isValid())
        field = value.value<Value>();
}

} // namespace

Window::Window()
{
    readFromTemplate(node(), "apearTime", apearTime);
    readFromTemplate(node(), "disapearTime", disapearTime);
    readFromTemplate(node(), "protectedFromEscButton", protectedFromEscButton);
}

void Window::Start()
{
    longScreenFitt();
    // Appearing leads only to working, so a window told to hide while it slides in has to finish
    // appearing first; hideSelf waits for that.
    windowFSM.AddTransition(WinStateAppear, WinStateWork);
    windowFSM.AddTransition(WinStateWork, WinStateDisappear);
    windowFSM.AddTransition(WinStateResultWinShow, WinStateDisappear);
    windowFSM.AddTransition(WinStateVariantClicked, WinStateDisappear);
    windowFSM.AddTransition(WinStateResultWinShow, WinStateWork);
    windowFSM.Initialise(WinStateAppear);
    startAnimateTranslation();
    inited = true;
    CommandDispatcher::Bind(Localization::LOCAL_UPDATED, this, [this](const Command&) { setLocal(); });
    setLocal();
}

void Window::Update()
{
    if (state() == WinStateAppear || state() == WinStateDisappear)
        animateTranslation();
}

void Window::OnDestroy()
{
    shadow.destroy();
}

void Window::active()
{
    ++winActiveCount;
    isActive = true;
}

void Window::disactive()
{
    isActive = false;
}

void Window::willAppear()
{
    node().setConcealed(false);
}

void Window::disappear()
{
    node().setConcealed(true);
}

void Window::esqapeClicked()
{
    if (isWorking())
        backClicked();
}

void Window::backClicked()
{
    // A protected window ignores the back key but can still be closed by code that calls close
    // directly.
    if (protectedFromEscButton)
        return;
    UiHooks::clickSound();
    close();
}

void Window::close()
{
    WinManager::instance().PullWin(this, true);
}

void Window::leaveStack()
{
    _pulled = true;
    // The end of its appearing must no longer touch the window below.
    del = nullptr;
    node().setTakesInput(false);
    hideSelf();
}

void Window::setAnimation(eTranslation translation, bool appearing, WinAnimDelegate endAction)
{
    del = std::move(endAction);
    apearTranslation = translation;
    isAppearAnim = appearing;
}

void Window::hideSelf(eTranslation translation)
{
    // Tries again later, as often as needed, until the slide-in has ended. The retry takes
    // apearTranslation, not the translation passed here.
    if (state() == WinStateAppear)
        callAfter(translation == TranslationNone ? 0 : apearTime, [this] { hideSelf(); });
    else if (state() != WinStateDisappear)
        beginHide(translation);
}

void Window::beginHide(eTranslation translation)
{
    // The slide-in left this at apearTime. Without the reset, a way out of the same length, say
    // 0.3, would count as finished on its first frame.
    animDeltaTime = 0;
    windowFSM.Advance(WinStateDisappear);
    windowFSM.Lock();
    // The empty action replaces any end action still waiting from the slide-in.
    setAnimation(translation, false, {});
}

void Window::longScreenFitt()
{
    // Only a template that sets topInset has its insets changed.
    const bool spansFullHeight = node().get("topInset").isValid();
    if (WinManager::isVeryLongScreen() && spansFullHeight && !node().get("noLongScreenAdaptation").toBool()) {
        node().set("topInset", longScreenTop);
        node().set("bottomInset", longScreenBottom);
    }
}

void Window::startAnimateTranslation()
{
    animDeltaTime = 0;
    placeAt(isAppearAnim ? 1 : 0);
}

void Window::animateTranslation()
{
    const double limit = isAppearAnim ? apearTime : disapearTime;
    animDeltaTime = std::min(animDeltaTime + Clock::deltaTime(), limit);
    const bool ended = animDeltaTime >= limit || apearTranslation == TranslationNone;
    // With a limit of 0.3 and 0.1 elapsed, progress is 1/3: distance is 2/3 on the way in and 1/3
    // on the way out. A limit of 0 counts as ended at once, so the division is never reached.
    const double progress = ended || limit <= instantTime ? 1 : animDeltaTime / limit;
    const double distance = isAppearAnim ? 1 - progress : progress;
    shadow.setColor(Color::black().withAlpha((1 - distance) * shadowAlpha));
    placeAt(distance);
    if (ended)
        endTranslation();
}

void Window::placeAt(double distance)
{
    const bool veryLong = WinManager::isVeryLongScreen();
    // The larger side is used, so one distance serves wide and tall windows. At height 1000, width
    // 600 and distance 0.5, away is 525, and a window from the top gets a shift of 510 on a usual
    // screen.
    const double away = distance * std::max(node().width(), node().height() + longScreenTop);
    if (apearTranslation == TranslationTop)
        node().setShift({0, away - (veryLong ? longScreenTop : usualTopGap)});
    else if (apearTranslation == TranslationBottom)
        node().setShift({0, (veryLong && node().get("restsOnBottom").toBool() ? longScreenBottom : 0) - away});
    else if (apearTranslation == TranslationTopRightCornerScale)
        node().setScale(1 - distance);
}

void Window::endTranslation()
{
    if (!isAppearAnim) {
        disappear();
        destroy();
    } else {
        // The state changes before appear runs, so overrides already find the window in
        // WinStateWork.
        windowFSM.Advance(WinStateWork);
        appear();
    }
    // The member is emptied before the call, so the action runs once and may itself store a new
    // one.
    if (const WinAnimDelegate endAction = std::exchange(del, nullptr))
        endAction();
}

void Window::dontActiveBtn(const Button& btn)
{
    btn.setColor(disabledGrey);
    btn.setInteractable(false);
}

void Window::dontActiveBtn(const Button& btn, const Image& img)
{
    img.setColor(disabledGrey);
    // The button turns invisible and the greyed image stands in for it.
    btn.setAlpha(0);
    btn.setInteractable(false);
}
