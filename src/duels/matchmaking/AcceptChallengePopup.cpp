/*
 * Puts a challenge before the learner and stores the answer. Either button looks the duel up
 * again, and if it is no longer open the pop-up just closes. Otherwise `answer` sets the new state
 * and stores it, with the bot or on the server, and `finish` settles the local duel, closes the
 * pop-up and opens the board after an acceptance.
 */
#include "duels/matchmaking/AcceptChallengePopup.h"

#include "app/base/Analytics.h"
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/OldLoader.h"

REGISTER_COMPONENT(AcceptChallengePopup);

Ref<AcceptChallengePopup> AcceptChallengePopup::push()
{
    return WinManager::pushPopup<AcceptChallengePopup>("Prefabs/Popups/AcceptChallengePopup");
}

void AcceptChallengePopup::setChallengeId(int challengeId)
{
    _serverId = challengeId;
    const ChallengePtr duel = openChallenge();
    if (!duel)
        return close();
    portrait->show(duel->getEnemyUser());
    playerNameTextLabel.setText(duel->player1Name);
}

ChallengePtr AcceptChallengePopup::openChallenge() const
{
    const ChallengePtr duel = PVPController::instance().getChallengeByServerId(_serverId);
    return duel && duel->isWaiting() ? duel : nullptr;
}

void AcceptChallengePopup::yesClicked()
{
    UiHooks::clickSound();
    const ChallengePtr duel = openChallenge();
    if (!duel)
        return close();
    Analytics::sendEvent("Challenge_request_accepted");
    answer(duel, StateType::TurnPlayer2Atack);
}

void AcceptChallengePopup::noClicked()
{
    UiHooks::clickSound();
    const ChallengePtr duel = openChallenge();
    if (!duel)
        return close();
    tryStoring([&] { challengeWorker().setChellengeViewed(duel->id, true); });
    answer(duel, StateType::TurnDeclined);
}

void AcceptChallengePopup::answer(const ChallengePtr& duel, StateType newState)
{
    // Set before the request, which is given only the duel and so has to find the new state on it.
    duel->stateType = newState;
    if (Bot::isBot(*duel)) {
        finish(*duel, newState, true);
        // Saved after `finish`, when a declined duel has already been removed from the controller.
        Bot::Instance()->saveChallenges();
        return;
    }
    const Ref<OldLoader> loader = OldLoader::showLoader();
    const int serverId = _serverId;
    // The pop-up may be gone when the reply comes, so `self` is tested, and the id is copied to
    // let the last two cases work without it.
    ServerConnector::setButtleStep(*duel, [self = Ref(this), loader, duel, newState, serverId](WWWError error) {
        OldLoader::hide(loader);
        if (self)
            self->finish(*duel, newState, error == WWWError::None);
        // Withdrawn meanwhile, or answered on the learner's other device.
        if (error == WWWError::NotFound)
            PVPController::instance().showDuelIsGone(serverId);
        else if (error == WWWError::Conflict)
            PVPController::instance().reloadDuel(serverId);
    });
}

void AcceptChallengePopup::finish(ChallengesInfo& duel, StateType newState, bool isStored)
{
    const bool isDeclined = newState == StateType::TurnDeclined;
    // A failed answer is undone only while the duel still holds it; a state that has changed in
    // the meantime is not overwritten.
    if (isStored && isDeclined)
        PVPController::instance().RemoveChallenge(_serverId);
    else if (!isStored && duel.stateType == newState)
        duel.stateType = StateType::TurnAcceptWait;
    close();
    if (isStored && !isDeclined)
        PvpWin::open(_serverId);
}
