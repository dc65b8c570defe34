/*
 * Asks in two steps whether the learner likes the app. The state machine holds which question is
 * on the card; its transitions restyle the buttons, and setLocal then picks the three texts from
 * the right button's flag. A click reads the state to choose between moving to the other question
 * and a final answer, which goes through RaitMeCtrl and then calls answered, if set.
 */
#include "learning/tutorial/RaitmeBtns.h"

#include "learning/tutorial/RaitMeCtrl.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(RaitmeBtns);

using enum RaitmeBtns::eRaitmeBtnsState;

namespace {

constexpr int activationsPerPulse = 3;
constexpr double pulseTime = 0.6;
constexpr double pulseScale = 1.2;

/// Counts down to the next pulse, across all the cards of one run of the app.
struct PulseCountdown : Shared<PulseCountdown> {
    // Starts at 1 so that the first activation pulses: 1 drops to 0, the counter becomes 3, and
    // the next pulse comes three activations later.
    int animCounter = 1;
};

} // namespace

void RaitmeBtns::Awake()
{
    leftBtn->backImg.onClick(this, [this] { leftBtnClicked(); });
    rightBtn->backImg.onClick(this, [this] { rightBtnClicked(); });
    raitmeBtnsFSM.AddTransition(RaitmeBtnsStart, RaitmeBtnsNotWery, [this] { showNotWeryState(); });
    raitmeBtnsFSM.AddTransition(RaitmeBtnsNotWery, RaitmeBtnsStart, [this] { showStartState(); });
    raitmeBtnsFSM.Initialise(RaitmeBtnsStart);
    showStartState();
}

void RaitmeBtns::OnEnable()
{
    changeLocalBind =
        CommandDispatcher::Bind(Localization::LOCAL_UPDATED, this, [this](const Command&) { setLocal(); });
    setLocal();
}

void RaitmeBtns::OnDisable()
{
    CommandDispatcher::Unbind(changeLocalBind);
}

void RaitmeBtns::active()
{
    node().setActive(!sw().getRateMeClicked());
    int& animCounter = PulseCountdown::instance().animCounter;
    if (--animCounter > 0)
        return;
    animCounter = activationsPerPulse;
    if (isActiveInScene())
        animate<BulkAnimation>(this, rightBtn->backImg, pulseTime, pulseScale)->setTimeOut(pulseTime);
}

void RaitmeBtns::dropState()
{
    raitmeBtnsFSM.Advance(RaitmeBtnsStart);
}

void RaitmeBtns::leftBtnClicked()
{
    if (raitmeBtnsFSM.GetState() == RaitmeBtnsStart)
        raitmeBtnsFSM.Advance(RaitmeBtnsNotWery);
    else {
        RaitMeCtrl::writeToSupport();
        if (answered)
            answered();
    }
}

void RaitmeBtns::rightBtnClicked()
{
    // On the second question this button means "not now": it goes back without setting the rate
    // flag or calling answered, so the card stays.
    if (raitmeBtnsFSM.GetState() != RaitmeBtnsStart) {
        dropState();
        return;
    }
    RaitMeCtrl::raitme("Rateme_click");
    if (answered)
        answered();
}

void RaitmeBtns::showStartState()
{
    leftBtn->setActive(false);
    rightBtn->setActive(true);
    setLocal();
}

void RaitmeBtns::showNotWeryState()
{
    leftBtn->setActive(true);
    rightBtn->setActive(false);
    setLocal();
}

void RaitmeBtns::setLocal()
{
    // Reads the button's flag, not the state machine, so both show methods must call setActive
    // before setLocal.
    const bool firstQuestion = rightBtn->isActive;
    title.setText(localize(firstQuestion ? "str_do_you_like_app" : "str_whats_wrong"));
    leftBtn->setText(localize(firstQuestion ? "str_not_very" : "str_yes"));
    rightBtn->setText(localize(firstQuestion ? "str_good" : "str_not_now"));
}
