/*
 * Shows a found player and turns OK into a challenge. `push` is to be followed by `setUserInfo`,
 * whose copy of the player is the one that `okClicked` challenges. In the tutorial the pop-up
 * leads from finding an opponent to sending the challenge.
 */
#include "duels/matchmaking/PlayerFinded.h"

#include "app/base/Analytics.h"
#include "duels/PVPController.h"
#include "duels/tutorial/DuelTutorial.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(PlayerFinded);

using DuelTutorial::Step;

Ref<PlayerFinded> PlayerFinded::push()
{
    return WinManager::pushPopup<PlayerFinded>("Prefabs/Popups/PlayerFound");
}

void PlayerFinded::setUserInfo(const UserInfo& user)
{
    ui = user;
    portrait->show(ui);
    playerName.setText(ui.playerName);
    wordsLearned.setText(PlayerPortrait::learnedWordsText(ui.learned_words));
    wordsLearned.setActive(ui.learned_words != 0);
    lastVisitTime.setText(ui.lastUpTime.toString("d.M.yyyy"));
    // The bot, for one, has no last visit.
    lastVisit.setActive(ui.lastUpTime > UserInfo().lastUpTime);
}

void PlayerFinded::appear()
{
    constexpr double tutorialDelay = 0.2;
    Popup::appear();
    // The conditions are tested after the delay, not before it, since the pop-up or the tutorial
    // may have moved on in those 0.2 seconds.
    callAfter(tutorialDelay, [this] {
        if (!isPulled() && DuelTutorial::isAt(Step::FindOpponent))
            DuelTutorial::show(Step::SendChallenge, this);
    });
}

void PlayerFinded::okClicked()
{
    UiHooks::clickSound();
    if (DuelTutorial::isAt(Step::SendChallenge))
        TutorialController::CloseActiveTutorial();
    close();
    // The stored flag keeps the event from going out again with later challenges.
    if (!sw().isRatingStartFirstTime()) {
        tryStoring([] { sw().setRatingStartFirstTime(true); });
        Analytics::sendEvent("new_chess_request", {{"day_number", sw().getDayOfLearning()}});
    }
    PVPController::instance().CreateChallenge(ui, false);
}
