// The duel controller's part in a match: starting it, storing its moves and rewarding a win.

#include "app/base/Analytics.h"
#include "app/base/ConfigManager.h"
#include "app/base/Utils.h"
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/hub/PvpChellingeWin.h"
#include "duels/result/DuelStat.h"
#include "duels/rules/DuelRules.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/MainThread.h"
#include "learning/series/QuestionSireesManager.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"

namespace {

constexpr int localIdLength = 12;
constexpr int lastHalo = 6;

UserInfo learnerProfile()
{
    UserInfo learner;
    learner.serverId = sw().getServerId();
    learner.playerName = sw().getPlayerName();
    learner.userAvatar = sw().getPlayerAvatar();
    learner.OreolId = sw().getOreolId();
    learner.learned_words = ww().getCountLearnedOrSkipedWords();
    learner.level = sw().getLevel();
    learner.examCount = examWorker().getCompletedExamesCount();
    learner.raitingOnlinePvpPos = sw().getOnlineRaitingPos();
    learner.raitingOfflinePos = sw().getOfflineRaitingPos();
    return learner;
}

ChallengesInfo newMatch(bool isOfflinePvp, const UserInfo& first, const UserInfo& second)
{
    const auto position = isOfflinePvp ? &UserInfo::raitingOfflinePos : &UserInfo::raitingOnlinePvpPos;
    ChallengesInfo match(isOfflinePvp);
    match.id = Utils::GetRandomString(localIdLength);

    match.player1ServId = first.serverId;
    match.player1Name = first.playerName;
    match.player1Avatar = first.userAvatar;
    match.player1Oreol = first.OreolId;
    match.player1Learned = first.learned_words;
    match.player1Lvl = first.level;
    match.player1ExamCount = first.examCount;
    match.player1Raiting = first.*position;

    match.player2ServId = second.serverId;
    match.player2Name = second.playerName;
    match.player2Avatar = second.userAvatar;
    match.player2Oreol = second.OreolId;
    match.player2Learned = second.learned_words;
    match.player2Lvl = second.level;
    match.player2ExamCount = second.examCount;
    match.player2Raiting = second.*position;
    return match;
}

void refreshIfHubIsOpen()
{
    if (WinManager::instance().findWindowInStack<PvpChellingeWin>())
        WinManager::instance().ActiveCurrent();
}

AnalyticsParams ratingBattleParams(GameType type)
{
    return {{"rating_course_number", sw().getRatingCourseNumber()}, {"mode_id", PVPController::getGameTypeName(type)}};
}

/// Counts a win and the halo that it earns; to be kept together, in one transaction.
void addWin()
{
    sw().addPvPVins(1);
    PVPController::checkOreolId();
}

/// What follows the call that tells the server how a duel ended, whatever it answered.
requestResultDel fetchPositionThenRelease(const std::shared_ptr<Waiter>& waiter)
{
    return [waiter](WWWError) { ServerConnector::UpdatePvpPos([waiter](WWWError) { waiter->setReady(true); }); };
}

std::shared_ptr<Waiter> storeBotMove(const ChallengesInfo& duel)
{
    const auto waiter = std::make_shared<Waiter>();
    waiter->setReady(duel.isCurrent());
    Bot::scheduleAnswer();
    Bot::Instance()->saveChallenges();
    if (duel.isWin())
        ServerConnector::addPvpScore(duel.scorePlayer(), fetchPositionThenRelease(waiter));
    else
        waiter->setReady(true);
    return waiter;
}

} // namespace

void PVPController::ChallengeWhithUserWithCheck(const UserInfo& user)
{
    instance().CreateChallenge(user, false);
    WinManager::instance().PullAllWinButBottom(true);
    UIManager::Show(WindowType::WindowTypeChallenge);
}

ChallengesInfo PVPController::initAndGetNewChallenge(const UserInfo& playerInfo, bool swipeUsers)
{
    const UserInfo learner = learnerProfile();
    ChallengesInfo duel = swipeUsers ? newMatch(false, playerInfo, learner) : newMatch(false, learner, playerInfo);
    duel.mapElements = DuelRules::createMapDisposal(duel.player1ServId, duel.player2ServId);
    return duel;
}

void PVPController::CreateChallenge(const UserInfo& playerInfo, bool swipeUsers)
{
    const auto duel = std::make_shared<ChallengesInfo>(initAndGetNewChallenge(playerInfo, swipeUsers));
    if (Bot::isBot(playerInfo)) {
        Analytics::sendEvent("Vesk_chess_start");
        duel->serverId = ChallengesInfo::newBotServerId();
        append(duel);
        Bot::Instance()->saveChallenges();
        Bot::scheduleAnswer();
        refreshIfHubIsOpen();
        return;
    }

    Analytics::sendEvent("turn_base_start");
    const auto created = [this, duel](int battleId, WWWError error) {
        if (error != WWWError::None) {
            TextPopUp::ShowConnectionProblem(error);
            return;
        }
        duel->serverId = battleId;
        // A fetch of the list may have been quicker.
        if (!getChallengeByServerId(battleId))
            append(duel);
        refreshIfHubIsOpen();
    };
    ServerConnector::createButtle(*duel, guard(created));
}

std::shared_ptr<Waiter> PVPController::setMapElementAnswered(const QString& challengeId, int i, int j,
                                                             const std::vector<QuestionAnswer>& answers)
{
    if (const ChallengePtr duel = getChallengeById(challengeId); duel && duel->isMyTurn())
        return setMapElementAnswered(*duel, i, j, answers);
    const auto nothingToWaitFor = std::make_shared<Waiter>();
    nothingToWaitFor->setReady(true);
    return nothingToWaitFor;
}

std::shared_ptr<Waiter> PVPController::setMapElementAnswered(ChallengesInfo& duel, int i, int j,
                                                             const std::vector<QuestionAnswer>& answers)
{
    const ChallengesInfo before = duel;
    duel.lastChangeTime = Clock::utcNow();
    DuelRules::applySeries(duel, i, j, answers);
    // Also while the duel runs: it may end while the app is closed, and its result must still be shown. The move
    // itself does not wait for the mark: the duel is kept apart from the progress.
    tryStoring([&] { challengeWorker().setChellengeViewed(duel.id, false); });
    (duel.isFirstPlayer() ? duel.player1Raiting : duel.player2Raiting) = sw().getOnlineRaitingPos();
    if (!Bot::isBot(duel))
        return storeMove(before, duel);
    if (duel.isWin())
        countWinOnce(duel);
    if (!duel.isCurrent())
        ServerConnector::updateUser();
    return storeBotMove(duel);
}

std::shared_ptr<Waiter> PVPController::storeMove(const ChallengesInfo& before, const ChallengesInfo& played)
{
    // The move stands only once the server holds it: until then the board takes no further move, and a failure puts
    // the duel back as it was, to be played again.
    const auto waiter = std::make_shared<Waiter>();
    _movesUnderWay.insert(played.serverId);
    const auto stored = [this, waiter, before, played](WWWError error) {
        _movesUnderWay.erase(_movesUnderWay.find(played.serverId));
        const ChallengePtr duel = getChallengeById(played.id);
        if (error == WWWError::None) {
            if (duel && duel->isWin())
                countWinOnce(*duel);
            if (played.isCurrent()) {
                waiter->setReady(true);
            } else {
                ServerConnector::updateUser();
                fetchPositionThenRelease(waiter)(error);
            }
            return;
        }
        if (error == WWWError::NotFound) {
            // Gone before the waiter lets anyone show its result.
            RemoveChallenge(played.serverId);
            waiter->setReady(true);
            showDuelIsGone(played.serverId);
            return;
        }
        // Unless something newer has come meanwhile.
        if (duel && duel->IsEqual(played) && duel->lastChangeTime == played.lastChangeTime)
            *duel = before;
        const int serverId = played.serverId;
        // Only a move that ended the duel has closed its board; one that did not leaves the learner free to go on.
        const bool closedBoard = !played.isCurrent();
        if (error == WWWError::Conflict) {
            // The server holds moves that this copy lacks.
            reloadDuel(serverId,
                       [this, serverId, closedBoard, waiter] { moveWasNotStored(serverId, closedBoard, waiter); });
        } else {
            moveWasNotStored(serverId, closedBoard, waiter);
            TextPopUp::ShowConnectionProblem(error);
        }
    };
    // A call that cannot start answers at once, before the caller has gone on from the move it just played.
    ServerConnector::setButtleStep(
        played, [self = guard(stored)](WWWError error) { MainThread::post([self, error] { self(error); }); });
    return waiter;
}

void PVPController::reloadDuel(int serverId, WaiterDel done)
{
    const auto fetched = [this, done](const std::optional<ChallengesInfo>& duel, WWWError error) {
        const bool isFetched = error == WWWError::None && duel;
        if (isFetched)
            AddChallenge(*duel);
        if (done)
            done();
        WinManager::instance().ActiveCurrent();
        // The copy here is stale all the same; the next fetch of the list brings the server's.
        if (!isFetched)
            TextPopUp::ShowConnectionProblem(error);
    };
    ServerConnector::GetBattleData(serverId, guard(fetched));
}

void PVPController::moveWasNotStored(int serverId, bool closedBoard, const std::shared_ptr<Waiter>& waiter)
{
    // The comparison of a move that did not count has nothing to show.
    if (const auto comparison = WinManager::instance().findWindowInStack<DuelStat>())
        WinManager::instance().PullWin(comparison, false);
    waiter->setReady(true);
    // The learner goes on where the duel stands. Whoever has left the board since is not taken back to it.
    const ChallengePtr duel = getChallengeByServerId(serverId);
    if (closedBoard && duel && duel->isCurrent() && !WinManager::instance().findWindowInStack<PvpWin>())
        PvpWin::open(serverId);
    WinManager::instance().ActiveCurrent();
}

void PVPController::showDuelIsGone(int serverId)
{
    RemoveChallenge(serverId);
    WinManager& windows = WinManager::instance();
    if (const auto comparison = windows.findWindowInStack<DuelStat>())
        windows.PullWin(comparison, false);
    if (const auto board = windows.findWindowInStack<PvpWin>(); board && board->serverId() == serverId)
        windows.PullWin(board, false);
    windows.ActiveCurrent();
    TextPopUp::Push(localize("str_pvp_duel"), localize("str_pvp_advice_over"));
}

void PVPController::countWinOnce(const ChallengesInfo& duel)
{
    const QString counted = "PvpWinCounted_" + duel.id;
    if (sw().getBoolValue(counted, false))
        return;
    // The mark and the win are kept together, so that a win that was not stored is not marked as counted.
    tryStoring([&] {
        sw().setBoolValue(counted, true);
        addWin();
    });
    Analytics::sendEvent("turn_base_end");
}

ChallengesInfo PVPController::initAndGetOfflinePvp(const UserInfo& playerInfo)
{
    ChallengesInfo battle = newMatch(true, learnerProfile(), playerInfo);
    battle.player1Course = sw().getRatingCourseNumber();
    battle.quizType = playerInfo.raitingPvpType;
    battle.pvpRightAnswersCountPlayer2 = playerInfo.pvpRightAnswersCount;
    return battle;
}

void PVPController::CreateOfflinePvp(const UserInfo& playerInfo)
{
    Analytics::sendEvent("raiting_battle_start", ratingBattleParams(playerInfo.raitingPvpType));
    const auto battle = std::make_shared<ChallengesInfo>(initAndGetOfflinePvp(playerInfo));
    append(battle);
    QuestionSireesManager::create()->StartOfflinePVPSession(battle);
}

void PVPController::setPVPAnswered(ChallengesInfo& challenge, int pvpRightAnsversCount,
                                   const std::vector<QuestionAnswer>& answers)
{
    const bool isWon = pvpRightAnsversCount >= challenge.pvpRightAnswersCountPlayer2;
    challenge.AddOfflineAnswers(answers);
    challenge.lastChangeTime = Clock::utcNow();
    challenge.pvpRightAnswersCountPlayer1 = pvpRightAnsversCount;
    challenge.stateType = isWon ? StateType::TurnPlayer1Win : StateType::TurnPlayer1Lose;
    AddChallenge(challenge);
    if (isWon)
        tryStoring(addWin);

    AnalyticsParams params = ratingBattleParams(challenge.quizType);
    params.emplace_back("end_stat", isWon ? "win" : "lose");
    Analytics::sendEvent("raiting_battle_end", params);

    const auto stored = [this, id = challenge.id](int battleId, WWWError error) {
        if (const ChallengePtr battle = getChallengeById(id); battle && error == WWWError::None)
            battle->serverId = battleId;
    };
    ServerConnector::createButtle(challenge, guard(stored));
}

void PVPController::checkOreolId()
{
    const int next = sw().getOreolId() + 1;
    if (next > lastHalo || sw().getPvPVins() < ConfigManager::getOreolVins(next))
        return;
    sw().setOreolId(next);
    sw().setNextOreolId(next);
    Analytics::sendEvent("Frame_get", "oreol_id", toText(next));
}
