/*
 * Fills a duel's row in the hub and passes a tap on to the callback given with the duel.
 * `setChallenge` has to come before any tap, since the click handlers use the stored duel and
 * callback unchecked. Removal goes through a confirmation and a server request, and the duel
 * leaves the local list only after the server has agreed.
 */
#include "duels/hub/CurrentChallengeCell.h"

#include "duels/PVPController.h"
#include "duels/bot/Bot.h"
#include "engine/core/Log.h"
#include "storage/records/UserInfo.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/TwoBtnPopUp.h"

REGISTER_COMPONENT(CurrentChallengeCell);

namespace {

// Works from the server id alone, so it does not need the cell, which a rebuild of the hub may
// have destroyed before the reply comes. On an error the duel stays listed.
void withdraw(int serverId)
{
    const Ref<OldLoader> loader = OldLoader::showLoader();
    ServerConnector::DeleteMatch(serverId, [loader, serverId](WWWError error) {
        if (error == WWWError::None) {
            Log::info("CanDeleteNonStartBattle");
            PVPController::instance().RemoveChallenge(serverId);
        }
        // This activates the hub, which rebuilds its lists.
        OldLoader::hide(loader);
    });
}

} // namespace

void CurrentChallengeCell::setChallenge(ChallengePtr duel, ChallengeCellDell challengeCellDell)
{
    challengesInfo = duel;
    _onClick = std::move(challengeCellDell);

    portrait->show(duel->getEnemyUser());
    nameLabel.setText(duel->enemyName());
    rankLabel.setText(PlayerPortrait::learnedWordsText(duel->enemyLearned()));
    // A duel still waiting to be accepted gets no badge here, even on the learner's turn.
    redCircleImg.setActive(duel->isMyTurn() && !duel->isWaiting());
    stepInfoGO.setActive(duel->isCurrent());
    bottomLabel.setText(formatText("{0}/{1}", duel->scorePlayer(), duel->scoreEnemy()));
    removeBattleButton.setActive(duel->isEnemyWaiting() && !Bot::isBot(*duel));
    showStatus(*duel);
}

// The order of the tests matters. Finished duels are settled first, then those not yet accepted,
// so only a duel under way reaches the text about whose turn it is.
void CurrentChallengeCell::showStatus(const ChallengesInfo& duel)
{
    if (duel.isWin())
        setStatus("str_victory", WinManager::greenColor);
    else if (!duel.isCurrent())
        setStatus("str_defeat", WinManager::redColor);
    else if (duel.isEnemyWaiting())
        setStatus("str_pvp_waitAccept", WinManager::blueColor);
    else if (duel.isWaiting())
        setStatus("str_pvp_needAccept", WinManager::greenColor);
    else
        setStatus(duel.isMyTurn() ? "str_pvp_yourTurn" : "str_pvp_ememyTurnShort", WinManager::greenColor);
}

void CurrentChallengeCell::setStatus(const QString& key, Color color)
{
    statusLabel.setText(localize(key));
    statusBackImg.setColor(color);
}

void CurrentChallengeCell::clicked()
{
    _onClick(*challengesInfo);
}

void CurrentChallengeCell::DeleteChallengeBtnClick()
{
    UiHooks::clickSound();
    TwoBtnPopUp::push(localize("str_battle_delete_popup_title"), localize("str_battle_delete_popup_text"),
                      localize("str_battle_btn_remove"), localize("str_battle_btn_dont_remove"),
                      [serverId = challengesInfo->serverId] { withdraw(serverId); });
}
