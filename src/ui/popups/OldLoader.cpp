/*
 * Puts a blocking spinner on the window stack and fades its backdrop in place of the base's
 * sliding. Callers keep the reference from showLoader and give it to hide, whether or not a
 * spinner was really shown.
 */
#include "ui/popups/OldLoader.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(OldLoader);

namespace {

bool hasOwnSpinner(const Ref<Window>& window)
{
    using enum WindowType;
    return window && (window->winType == Login || window->winType == Register || window->winType == EndResetPassword);
}

} // namespace

Ref<OldLoader> OldLoader::showLoader()
{
    if (!hasOwnSpinner(WinManager::instance().getCurrentWindow()))
        return WinManager::pushPopup<OldLoader>(templatePath, eTranslation::TranslationCustom);

    Log::info("OldLoader | try to show");
    // An inactive copy off the stack gives the caller something to hide all the same.
    const auto inert = WinManager::getPrefab<OldLoader>(templatePath);
    inert->node().setActive(false);
    return inert;
}

void OldLoader::hide(const Ref<OldLoader>& loader)
{
    if (loader)
        loader->hideLoader();
}

void OldLoader::hideLoader()
{
    // The inactive copy is not on the stack, so it is destroyed directly.
    if (winType == WindowType::WindowTypePopup)
        close();
    else
        destroy();
}

void OldLoader::setInvisible()
{
    loaderImg.setActive(false);
    targetAlpha = 0;
}

void OldLoader::appear()
{
    if (showEndDel)
        showEndDel();
}

void OldLoader::hideSelf(eTranslation translation)
{
    if (!inited) {
        // Before Start the state machine has no transitions yet, so the call is put off. It comes
        // back to this override with apearTranslation.
        callAfter(0, [this] { Window::hideSelf(); });
        return;
    }
    // Ends the fade-in at once, where the base would wait. This runs showEndDel, which may itself
    // hide the loader, hence the fresh look at the state below.
    if (state() == eWinState::WinStateAppear)
        endTranslation();
    if (state() != eWinState::WinStateDisappear) {
        // Its work is done: while it fades, taps already reach what lies beneath.
        shadow.setActive(false);
        loaderImg.setActive(false);
        beginHide(translation);
    }
}

void OldLoader::animateTranslation()
{
    animDeltaTime += Clock::deltaTime();
    // Both directions use apearTime. At a third of it, with targetAlpha 0.3, alpha is 0.1 fading
    // in and 0.2 fading out.
    const double progress = animDeltaTime / apearTime;
    if (progress >= 1)
        endTranslation();
    else
        backImg.setAlpha((isAppearAnim ? progress : 1 - progress) * targetAlpha);
}

void OldLoader::endTranslation()
{
    backImg.setAlpha(isAppearAnim ? targetAlpha : 0);
    Popup::endTranslation();
}
