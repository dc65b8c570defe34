/*
 * Takes a request for a state, records it as the series' step, closes whatever overlay is up and
 * presents the new one, after a short pause if it replaces another. A tap on the overlay comes
 * back through tutorialTap, which either requests the next state or closes. The current overlay
 * and the pending pause together make up "active", so closing has to clear both.
 */
#include "learning/tutorial/TutorialController.h"

#include "app/base/Analytics.h"
#include "duels/bot/Bot.h"
#include "learning/tutorial/RaitMeCtrl.h"
#include "learning/tutorial/Tutorial.h"
#include "learning/tutorial/TutorialSteps.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TwoBtnPopUpCharacter.h"
#include "vocabulary/sound/SoundManager.h"

namespace {

constexpr double pauseBetweenOverlays = 0.3;

int textNumber(TutorialSiries type, int state)
{
    // States count from 1 and the list from 0: state 5 of Start reads index 4, message 6. A state
    // outside the list throws.
    return tutorialSteps().at(type).at(state - 1);
}

/// Whether a tap on this state shows the next one.
bool leadsOn(TutorialSiries type, int state)
{
    // States left out end with a tap and wait for a window to ask for the next one: Start stops
    // after 2, and its state 3 must be requested.
    switch (type) {
    case TutorialSiries::Start: return state == 1 || state == 2 || state == 4;
    case TutorialSiries::OnLinePVP: return state == 1 || state == 2 || (state >= 7 && state <= 9);
    case TutorialSiries::OffLinePVP: return state == 1 || state == 2;
    default: return false;
    }
}

} // namespace

void TutorialController::ShowTutorialState(TutorialSiries type, int state, const Ref<Window>& obj)
{
    if (type == TutorialSiries::OffLinePVP)
        Analytics::sendEvent("chess_tutor_step", {{"step_id", textNumber(type, state)}});
    // Read before setStep, so that the bot's attack is scheduled on the change to completed and
    // not again when a finished series is shown once more.
    const bool completesDuels = type == TutorialSiries::OnLinePVP && !isComplited(type);
    tw().setStep(type, state);
    if (completesDuels && isComplited(type))
        Bot::ScheduleAttackTime();

    TutorialController& self = instance();
    // Must be read before closing, which clears both things that isActiveTutorial looks at.
    const bool isCloseWaiting = isActiveTutorial();
    CloseActiveTutorial();
    if (isCloseWaiting)
        self._waiting =
            self.callAfter(pauseBetweenOverlays, [&self, type, state, obj] { self.present(type, state, obj); });
    else
        self.present(type, state, obj);
}

void TutorialController::ShowTutorialState(TutorialSiries type, int state)
{
    ShowTutorialState(type, state, {});
}

void TutorialController::present(TutorialSiries type, int state, const Ref<Window>& obj)
{
    if (type == TutorialSiries::RaitMe) {
        raitmeShow();
        return;
    }
    // The sound name is padded to two digits but the text key is not: message 7 uses "07" and
    // "str_new_tutorial_text_7".
    const QString number = QString::number(textNumber(type, state));
    currentTutorial = WinManager::GetWin(WindowType::WindowTypeTutorial).as<Tutorial>();
    // Pushed before its state is set, because setTutorialState looks up the window beneath the
    // overlay.
    WinManager::instance().pushPopup(currentTutorial, eTranslation::TranslationCustom);
    currentTutorial->setTutorialState(type, state, number.rightJustified(2, '0'), "str_new_tutorial_text_" + number,
                                      tutorialLayout(type, state, obj));
}

void TutorialController::raitmeShow()
{
    // The step has already been recorded by now, so the series counts as completed even when no
    // popup appears.
    if (sw().getRateMeClicked())
        return;
    SoundManager::instanse().LoadClip(
        "sounds/tutorial/18", [](const AudioClipPtr& clip) { SoundManager::instanse().playSound(clip); }, true);
    TwoBtnPopUpCharacter::pushWithCharacter(
        localize("str_do_you_like_app"), localize("str_new_tutorial_text_18"), localize("str_good"),
        localize("str_not_very"), [] { RaitMeCtrl::raitme("Rateme_click_from_popup"); }, RaitMeCtrl::writeToSupport);
}

bool TutorialController::isComplited(TutorialSiries type)
{
    return tw().getStep(type) >= std::ssize(tutorialSteps().at(type));
}

bool TutorialController::isActiveTutorial()
{
    const TutorialController& self = instance();
    return self._waiting.isRunning() || (self.currentTutorial && !self.currentTutorial->isPulled());
}

void TutorialController::CloseActiveTutorial()
{
    TutorialController& self = instance();
    // Cancels a message still waiting out the pause, which would otherwise appear after the close.
    self._waiting.stop();
    // The overlay activates what it uncovers once it has gone.
    WinManager::instance().PullWin(std::exchange(self.currentTutorial, nullptr), false);
}

void TutorialController::tutorialTap(TutorialSiries type, int state)
{
    // During the pause the next state is already chosen; another tap would restart the pause or
    // cancel that message.
    if (instance()._waiting.isRunning())
        return;
    if (leadsOn(type, state))
        ShowTutorialState(type, state + 1);
    else
        CloseActiveTutorial();
}
