/*
 * Shows the outcome of a finished match and passes it on to the leaderboards. present marks the
 * match as viewed, pushes the pop-up and fills it; setChallenge keeps the match, which the button
 * handlers read later. A rating battle and a duel part ways in the answer times, the places gained
 * and the leaderboard that follows. Leaving through the back button refreshes or opens that
 * leaderboard and, after a win, announces a new halo.
 */
#include "duels/result/PvpResult.h"

#include "app/base/Utils.h"
#include "duels/PVPController.h"
#include "duels/rating/PvpRaiting.h"
#include "duels/rating/RatingWin.h"
#include "home/profile/GetOreolWin.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(PvpResult);

namespace {

QString answerTimeText(int milliseconds)
{
    // Negative times count as 0 and fractions are dropped: 61900 ms becomes 61 s.
    const int wholeSeconds = std::max(0, milliseconds) / 1000;
    return localize("str_answer_for_time", Utils::secondsToMS(wholeSeconds));
}

void announceNewHalo()
{
    if (const int halo = sw().getNextOreolId(); halo > 0) {
        GetOreolWin::push()->setOreol(halo);
        // Clearing the id keeps the same halo from being announced again.
        tryStoring([] { sw().setNextOreolId(0); });
    }
}

void updateLeaderboard(const ChallengesInfo& match)
{
    WinManager& windows = WinManager::instance();
    // A rating battle refreshes a RatingWin already in the stack, and that after a win alone; a
    // won duel opens its leaderboard anew.
    if (match.isOfflinePvp) {
        if (const auto rating = windows.findWindowInStack<RatingWin>(); rating && match.isWin())
            rating->updatePositions();
        return;
    }
    windows.PullWin(windows.findWindowInStack<PvpRaiting>(), false);
    if (match.isWin())
        UIManager::Show(WindowType::WindowTypePvpRaiting);
}

} // namespace

void PvpResult::present(const QString& localId)
{
    // Checked before the push, so an unknown id opens no pop-up.
    if (!PVPController::instance().getChallengeById(localId))
        return;
    // A mark that is not stored shows the result once more later, which loses nothing.
    tryStoring([&] { challengeWorker().setChellengeViewed(localId, true); });
    push()->setChallenge(localId, true);
}

Ref<PvpResult> PvpResult::push()
{
    return WinManager::pushPopup<PvpResult>("Prefabs/Popups/PvpResult");
}

void PvpResult::setChallenge(const QString& localId, bool needLoadRealPos)
{
    challengesInfo = PVPController::instance().getChallengeById(localId);
    if (!challengesInfo)
        return close();
    pvpHardestWordsView->setChallenge(*challengesInfo);
    players->showRecorded(*challengesInfo);
    showAnswerTimes(*challengesInfo);
    showOutcome(*challengesInfo);
    showRatingChange(*challengesInfo, needLoadRealPos);
}

void PvpResult::showAnswerTimes(const ChallengesInfo& match)
{
    answerTimes.setActive(!match.isOfflinePvp);
    playerAnswerTime.setText(answerTimeText(match.answerTimePlayer()));
    enemyAnswerTime.setText(answerTimeText(match.answerTimeEnemy()));
}

void PvpResult::showOutcome(const ChallengesInfo& match)
{
    const bool isWin = match.isWin();
    title.setText(localize(isWin ? "str_win" : "str_defeat").toUpper());
    title.setColor(isWin ? WinManager::greenColor : WinManager::redColor);
    info.setText(localize(isWin ? "str_pvp_result_win" : "str_pvp_result_lose", match.enemyName()));
    const auto colorFor = [](bool isWinner) { return isWinner ? WinManager::greenColorHex : WinManager::redColorHex; };
    score.setText(rich(formatText("<color=#{0}>{1}</color>:<color=#{2}>{3}</color>", colorFor(isWin),
                                  match.scorePlayer(), colorFor(!isWin), match.scoreEnemy())));
    revangeBtn.setActive(!isWin);
}

void PvpResult::showRatingChange(const ChallengesInfo& match, bool needLoadRealPos)
{
    // A loss shows 0. A won rating battle compares with the enemy's place, a won duel with the
    // learner's stored place, which is requested first if needLoadRealPos is set. The label is
    // then filled when the reply comes, whether or not it carries an error.
    if (!match.isWin())
        newRaitingValue.setText("0");
    else if (match.isOfflinePvp)
        showPlacesGained(match.enemyRaitingPos());
    else if (needLoadRealPos)
        ServerConnector::UpdatePvpPos(guard([this](WWWError) { showPlacesGained(sw().getOnlineRaitingPos()); }));
    else
        showPlacesGained(sw().getOnlineRaitingPos());
}

void PvpResult::showPlacesGained(int otherPosition)
{
    // A place of 12 against 9 gives +3. Subtracting in 64 bits keeps the difference from
    // overflowing.
    newRaitingValue.setText("+" + toText(std::abs(qint64(challengesInfo->playerRaitingPos()) - otherPosition)));
}

void PvpResult::backClicked()
{
    Popup::backClicked();
    // The leaderboard comes first, so that it cannot cover the halo.
    updateLeaderboard(*challengesInfo);
    if (challengesInfo->isWin())
        announceNewHalo();
}

void PvpResult::revangeBtnClicked()
{
    // Calls the base directly, so a rematch skips the leaderboard and halo steps of this class's
    // backClicked.
    Popup::backClicked();
    if (challengesInfo->isOfflinePvp)
        PVPController::ChallengeOfflineWhithUserWithCheck(challengesInfo->getEnemyUser());
    else
        PVPController::ChallengeWhithUserWithCheck(challengesInfo->getEnemyUser());
}
