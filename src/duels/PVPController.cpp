#include "duels/PVPController.h"

#include "app/base/Session.h"
#include "duels/bot/Bot.h"
#include "duels/result/PvpResult.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/WinManager.h"

namespace {

constexpr double hoursToWaitForOpponent = 24;
constexpr int longestName = 64;

template <class Test>
std::vector<ChallengePtr> select(const std::vector<ChallengePtr>& matches, Test test)
{
    std::vector<ChallengePtr> chosen;
    std::ranges::copy_if(matches, std::back_inserter(chosen), [&](const ChallengePtr& match) { return test(*match); });
    return chosen;
}

template <class Test>
ChallengePtr firstOf(const std::vector<ChallengePtr>& matches, Test test)
{
    const auto found = std::ranges::find_if(matches, [&](const ChallengePtr& match) { return test(*match); });
    return found == matches.end() ? nullptr : *found;
}

/// Some versions of the app leave the learner's cells without an owner.
void repairOwners(ChallengesInfo& duel)
{
    if (duel.isOfflinePvp || duel.mapElements[0][0].playerServId > 0)
        return;
    const int enemy = duel.enemyId();
    const int learner = duel.playerId();
    for (auto& row : duel.mapElements) {
        for (MapElementInfo& cell : row) {
            if (!cell.isPlayer(enemy))
                cell.playerServId = learner;
        }
    }
}

} // namespace

void PVPController::LoadChallenges()
{
    // A save from another device brings another user, to whom the earlier battles mean nothing.
    std::erase_if(_challenges, [](const ChallengePtr& match) {
        return !Bot::isBot(*match) && match->playerId() != sw().getServerId();
    });
    UpdateChallenges();
    // Its duels and its challenges need its profile.
    Bot::restoreProfile();
    Session::instance().startRoutine(Bot::Instance()->GetBattlesList(guard(&PVPController::chelegesFromServer)));
}

void PVPController::UpdateChallenges()
{
    // What arrives while the list is on its way is not in it yet.
    std::set<int> asked;
    for (const ChallengePtr& match : _challenges) {
        if (isOnServer(*match))
            asked.insert(match->serverId);
    }
    const auto received = [this, asked](const std::vector<ChallengesInfo>& list, WWWError error) {
        if (error == WWWError::None)
            dropMissing(asked, list);
        chelegesFromServer(list, error);
    };
    ServerConnector::GetBattlesList(guard(received));
}

bool PVPController::isOnServer(const ChallengesInfo& match)
{
    // A rating battle has no number until the server has taken it.
    return !Bot::isBot(match) && match.serverId != 0;
}

void PVPController::dropMissing(const std::set<int>& asked, const std::vector<ChallengesInfo>& list)
{
    std::set<int> held;
    for (const ChallengesInfo& match : list)
        held.insert(match.serverId);
    std::erase_if(_challenges, [&](const ChallengePtr& match) {
        return isOnServer(*match) && asked.contains(match->serverId) && !held.contains(match->serverId);
    });
}

void PVPController::chelegesFromServer(const std::vector<ChallengesInfo>& list, WWWError error)
{
    if (error != WWWError::None)
        return;
    Log::contain([&] {
        for (const ChallengesInfo& challenge : list)
            AddChallenge(challenge);
        WinManager::instance().ActiveCurrent();
    });
}

void PVPController::AddChallenge(ChallengesInfo challenge)
{
    challenge.player1Name.truncate(longestName);
    challenge.player2Name.truncate(longestName);
    const ChallengePtr old = findCopyOf(challenge);
    // Moves find their duel by its local id, which the other player wrote: it must not name a second duel.
    for (ChallengePtr namesake; (namesake = getChallengeById(challenge.id)) && namesake != old;)
        challenge.id += '-' + toText(challenge.serverId);

    if (challenge.stateType == StateType::TurnDeclined)
        std::erase(_challenges, old);
    else if (old)
        UpdateChallenge(old, std::move(challenge));
    else
        append(std::make_shared<ChallengesInfo>(std::move(challenge)));
}

ChallengePtr PVPController::findCopyOf(const ChallengesInfo& challenge) const
{
    if (const ChallengePtr stored = challenge.serverId != 0 ? getChallengeByServerId(challenge.serverId) : nullptr)
        return stored;
    // Until the server has numbered a rating battle, only its local id tells it from the others.
    return firstOf(_challenges, [&](const ChallengesInfo& match) {
        return match.id == challenge.id && (match.serverId == 0 || challenge.serverId == 0);
    });
}

void PVPController::UpdateChallenge(const ChallengePtr& old, ChallengesInfo newRecord)
{
    if (newRecord.IsEqual(*old))
        return;
    // The server's copy is taken all the same: only the mark of what has been seen is lost on a full disk.
    if (newRecord.isCurrent() || old->isCurrent())
        tryStoring([&] { challengeWorker().setChellengeViewed(newRecord.id, false); });
    repairOwners(newRecord);
    *old = std::move(newRecord);
    std::erase(_challenges, old);
    append(old);
}

void PVPController::append(const ChallengePtr& challenge)
{
    _challenges.push_back(challenge);
    // The opponent may have made the last move.
    if (!challenge->isOfflinePvp && challenge->isWin())
        countWinOnce(*challenge);
}

void PVPController::RemoveChallenge(int serverId)
{
    std::erase(_challenges, getChallengeByServerId(serverId));
}

ChallengePtr PVPController::getChallengeByServerId(int serverId) const
{
    return firstOf(_challenges, [serverId](const ChallengesInfo& match) { return match.serverId == serverId; });
}

ChallengePtr PVPController::getChallengeById(const QString& id) const
{
    return firstOf(_challenges, [&id](const ChallengesInfo& match) { return match.id == id; });
}

std::vector<ChallengePtr> PVPController::getCurrentChallenges() const
{
    return select(_challenges, [](const ChallengesInfo& match) {
        const bool isRecent = (Clock::utcNow() - match.lastChangeTime).totalHours() <= hoursToWaitForOpponent;
        return match.isCurrent() && (isRecent || match.isMyTurn());
    });
}

std::vector<ChallengePtr> PVPController::getPastChallenges() const
{
    return select(_challenges, [](const ChallengesInfo& match) { return !match.isCurrent(); });
}

std::vector<ChallengePtr> PVPController::getPastOnlineChallenges() const
{
    return select(getPastChallenges(), [](const ChallengesInfo& match) {
        return !match.isOfflinePvp && match.stateType != StateType::TurnDeclined;
    });
}

void PVPController::ShowNewResults()
{
    // The windows that take no notice of either kind are the exercises, the tutorial and the board.
    const WinManager& windows = WinManager::instance();
    if (!windows.canShowServerMessage(ServMessType::PVPEvent) && !windows.canShowServerMessage(ServMessType::Chat))
        return;
    // Each once in a run: on a full disk the mark that it was seen is not kept, and it would come back at every look.
    for (const ChallengePtr& match : instance().getPastChallenges()) {
        if (!challengeWorker().isChellengeViewed(match->id) && instance()._resultsShown.insert(match->id).second)
            PvpResult::present(match->id);
    }
}

QString PVPController::getGameTypeName(GameType type)
{
    switch (type) {
    case GameType::GameTypeVariants: return "variantsMode";
    case GameType::GameTypeSentece: return "sentenceMode";
    case GameType::GameTypeKeyboard: return "keyboardMode";
    default: return "";
    }
}

QString PVPController::getGameTypeIconName(GameType type)
{
    switch (type) {
    case GameType::GameTypeVariants:
    case GameType::GameTypeVariantsReverse: return "variantsModeIcon";
    case GameType::GameTypeSentece: return "sentenceModeIcon";
    case GameType::GameTypeKeyboard: return "keyboardModeIcon";
    case GameType::GameTypeFullKeyboard: return "fullKeyboardModeIcon";
    default: return "";
    }
}
