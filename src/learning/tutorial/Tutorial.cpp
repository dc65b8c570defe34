#include "learning/tutorial/Tutorial.h"

#include "app/base/TestDevice.h"
#include "engine/core/Clock.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

#include <numbers>

REGISTER_COMPONENT(Tutorial);

using enum Window::eWinState;

namespace {

constexpr double voicePitch = 1.1;
/// The text is whole a little before the voice ends.
constexpr double typingShareOfVoice = 0.95;
/// What the text window keeps free around the highlighted control, for the hand.
constexpr double roomForHand = 90;

/// Overshoots to about 1.12 and settles at 1.
double popScale(double progress)
{
    return std::sin(progress * std::numbers::pi * 0.65) / 0.891;
}

/// How far the hand has drawn back: it nudges a few times, then rests.
double handRecoil(double time)
{
    constexpr double nudgeTime = 0.9;
    constexpr int nudges = 5;
    constexpr double reach = 16;
    return time < nudges * nudgeTime ? reach * std::abs(std::sin(time / nudgeTime * std::numbers::pi)) : 0;
}

} // namespace

Tutorial::Tutorial()
{
    isTranspirent = true;
}

void Tutorial::setTutorialState(TutorialSiries newType, int newState, const QString& soundName, const QString& textKey,
                                TutorialLayout layout)
{
    type = newType;
    _state = newState;
    _layout = std::move(layout);
    _windowBelow = WinManager::instance().getPreviewWindow();

    tapBtn.setActive(_layout.tapOn);
    tapLabel.setActive(_layout.tapOn);
    winForBtn.setActive(bool(_layout.tapWin));
    hand.setRotation(-_layout.hendRotation);
    hand.setShift(_layout.hendPosition);
    labelWin.setShift({0, _layout.positionY});
    labelWin.setActive(_layout.showWin);
    if (!_layout.showWin)
        return;

    const QString text = localize(textKey);
    mainLabel.setText(rich(text));
    SoundManager::instanse().LoadClip("sounds/tutorial/" + sw().getNativeLanguage() + "/" + soundName,
                                      guard([this, text](const AudioClipPtr& voice) { speak(text, voice); }), false);
}

void Tutorial::speak(const QString& text, const AudioClipPtr& voice)
{
    if (!voice || voice->length() <= 0) {
        ivrAnim->play("smile", Mascot::Repeat::Once);
        return;
    }
    SoundManager::instanse().playSound(voice, voicePitch);
    soundLength = voice->length() * typingShareOfVoice / voicePitch;
    textForAnim = TypewriterText(text);
    mainLabel.setAlpha(0);
    mainLabel.setText(rich(textForAnim.typedUpTo(-1)));
    animStarted = true;
    ivrAnim->play("speak", Mascot::Repeat::Loop);
}

void Tutorial::tap()
{
    // Not while it pops up: the second half of a double tap must not skip a message unseen.
    if (!isWorking())
        return;
    SoundManager::instanse().clickSound();
    TutorialController::tutorialTap(type, _state);
}

void Tutorial::backClicked()
{
    SoundManager::instanse().clickSound();
    TutorialController::CloseActiveTutorial();
}

void Tutorial::Start()
{
    Window::Start();
    windowFSM.AddTransition(WinStateAppear, WinStateDisappear);
    closeTutorial.setActive(Quorvin::TestDeviceChecker::IsTestDeivce());
}

void Tutorial::Update()
{
    Window::Update();
    if (node().siblingIndex() != std::ssize(node().parent().children()) - 1)
        node().setAsLastSibling();
    if (animStarted)
        typeOn();
    if (isPulled())
        return;
    if (isLeftBehind())
        TutorialController::CloseActiveTutorial();
    else if (_layout.tapWin)
        followTarget();
}

void Tutorial::typeOn()
{
    animT += Clock::deltaTime();
    const int typed = int(textForAnim.partCount() * clamp01(animT / soundLength));
    mainLabel.setText(rich(textForAnim.typedUpTo(typed)));
    if (typed == textForAnim.partCount()) {
        animStarted = false;
        ivrAnim->play("smile", Mascot::Repeat::Once);
    }
}

/// Taps pass through an overlay that points, so the learner can go elsewhere; then it has nothing left to point at.
bool Tutorial::isLeftBehind() const
{
    if (_layout.tapOn)
        return false;
    return WinManager::instance().getCurrentWindow().get() != this || !_windowBelow || _windowBelow->isPulled();
}

void Tutorial::followTarget()
{
    const TutorialTarget target = _layout.tapWin();
    winForBtn.setSize(target.size);
    winForBtn.setWorldPosition(target.centre);
    hand.setShift(_layout.hendPosition + _layout.hendFrom * target.size * 0.5);
    _shownTime += Clock::deltaTime();
    hand.set("recoil", handRecoil(_shownTime));
    placeTextWindow(target);
}

/// At its own height, unless it would hide the target: then beside it, where there is more room.
void Tutorial::placeTextWindow(const TutorialTarget& target)
{
    const double targetY = target.centre.y - node().height() / 2;
    const double clearance = (target.size.y + labelWin.height()) / 2 + roomForHand;
    const bool hidesTarget = std::abs(_layout.positionY - targetY) < clearance;
    labelWin.setShift({0, hidesTarget ? targetY - std::copysign(clearance, targetY) : _layout.positionY});
}

void Tutorial::hideSelf(eTranslation translation)
{
    if (inited)
        beginHide(translation);
    else
        destroy();
}

void Tutorial::startAnimateTranslation()
{
    animDeltaTime = 0;
    labelWin.setScale(0);
    shade.setOpacity(0);
}

void Tutorial::animateTranslation()
{
    animDeltaTime += Clock::deltaTime();
    const double elapsed = clamp01(animDeltaTime / (isAppearAnim ? apearTime : disapearTime));
    const double progress = isAppearAnim ? elapsed : 1 - elapsed;
    labelWin.setScale(popScale(progress));
    shade.setOpacity(progress);
    if (elapsed >= 1)
        endTranslation();
}

void Tutorial::endTranslation()
{
    const bool isGone = !isAppearAnim;
    Window::endTranslation();
    // Between two messages the window below stays at rest.
    if (isGone && !TutorialController::isActiveTutorial())
        WinManager::instance().ActiveCurrent();
}
