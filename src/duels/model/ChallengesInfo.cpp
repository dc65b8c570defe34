/*
 * Answers questions about a match from the learner's side, although its data is kept by player 1
 * and player 2. `isFirstPlayer` compares ids on each call and the header's `own` and `other` pick
 * a side by it, so the answers follow the stored server id. The turn and result tests read
 * `stateType`, and `CompareTo` builds its order on them. After construction, only
 * `AddOfflineAnswers` alters the match here.
 */
#include "duels/model/ChallengesInfo.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "storage/DBBehaviour.h"
#include "storage/records/UserInfo.h"

#include <limits>

using enum StateType;

ChallengesInfo::ChallengesInfo(bool isOfflinePvp)
    : isOfflinePvp(isOfflinePvp),
      stateType(isOfflinePvp ? TurnCurrent : TurnAcceptWait),
      lastChangeTime(Clock::utcNow())
{
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // Each cell carries its own coordinates into the JSON. Left at 0 and 0, all 24 would
            // be written as the same cell, and `readBoard` would refuse the record.
            mapElements[i][j].i = i;
            mapElements[i][j].j = j;
        }
    }
}

int ChallengesInfo::newBotServerId()
{
    constexpr int firstBotDuelId = 1'000'000'000;
    return Random::range(firstBotDuelId, std::numeric_limits<int>::max());
}

bool ChallengesInfo::isFirstPlayer() const
{
    return player1ServId == sw().getServerId();
}

bool ChallengesInfo::isCurrent() const
{
    if (isOfflinePvp)
        return stateType == TurnCurrent;
    // An invitation still waiting counts as current; a declined one does not.
    return stateType != TurnPlayer1Lose && stateType != TurnPlayer1Win && stateType != TurnDeclined;
}

bool ChallengesInfo::isMyTurn() const
{
    // Player 2 is the one who accepts, so `TurnAcceptWait` is a turn for player 2 and not for
    // player 1. In a finished, declined or rating match both values are false.
    return own(stateType == TurnPlayer1Atack || stateType == TurnPlayer1Deffence,
               stateType == TurnPlayer2Atack || stateType == TurnPlayer2Deffence || isWaiting());
}

bool ChallengesInfo::isAttack() const
{
    return stateType == TurnPlayer1Atack || stateType == TurnPlayer2Atack;
}

bool ChallengesInfo::isDeffence() const
{
    return stateType == TurnPlayer1Deffence || stateType == TurnPlayer2Deffence;
}

bool ChallengesInfo::isWin() const
{
    // The state names player 1's outcome only, so player 2 has won when it is `TurnPlayer1Lose`.
    return stateType == own(TurnPlayer1Win, TurnPlayer1Lose);
}

bool ChallengesInfo::isWithPlayer(const UserInfo& user) const
{
    return user.serverId == player1ServId || user.serverId == player2ServId;
}

TurnMark ChallengesInfo::isPlayerWinTurn(int i) const
{
    return i >= 0 && i < markedTurns ? own(isPlayer1WinTurn[i], isPlayer2WinTurn[i]) : TurnMark::NotMade;
}

UserInfo ChallengesInfo::getEnemyUser() const
{
    UserInfo enemy;
    enemy.serverId = enemyId();
    enemy.playerName = enemyName();
    enemy.userAvatar = enemyAvatar();
    enemy.level = enemyLevel();
    enemy.OreolId = enemyOreolId();
    enemy.learned_words = enemyLearned();
    enemy.raitingOnlinePvpPos = enemyRaitingPos();
    enemy.examCount = enemyExamCount();
    if (isOfflinePvp) {
        enemy.raitingPvpType = quizType;
        enemy.pvpRightAnswersCount = scoreEnemy();
    }
    return enemy;
}

std::vector<QString> ChallengesInfo::getAllQuestions() const
{
    std::vector<QString> ids;
    const auto collect = [&ids](const std::vector<QuestionAnswer>& answers) {
        for (const QuestionAnswer& answer : answers) {
            if (std::ranges::find(ids, answer.questionId) == ids.end())
                ids.push_back(answer.questionId);
        }
    };
    // A pointer to member settles the learner's side once, instead of comparing ids for each of
    // the 24 cells.
    const auto ownAnswers = own(&MapElementInfo::answersPlayer1, &MapElementInfo::answersPlayer2);
    for (const auto& row : mapElements) {
        for (const MapElementInfo& cell : row)
            collect(cell.*ownAnswers);
    }
    collect(offlineAnswers);
    return ids;
}

void ChallengesInfo::AddOfflineAnswers(const std::vector<QuestionAnswer>& answers)
{
    offlineAnswers.insert(offlineAnswers.end(), answers.begin(), answers.end());
}

bool ChallengesInfo::IsEqual(const ChallengesInfo& other) const
{
    const auto point = [](const ChallengesInfo& match) {
        return std::tie(match.serverId, match.scorePlayer1, match.scorePlayer2, match.turnPlayer1, match.turnPlayer2,
                        match.player1Raiting, match.player2Raiting, match.stateType, match.isOfflinePvp);
    };
    return point(*this) == point(other);
}

int ChallengesInfo::CompareTo(const ChallengesInfo& other) const
{
    const auto firstIf = [](bool comesFirst) { return comesFirst ? -1 : 1; };
    // Among current matches, those waiting for the opponent's acceptance go last, then those where
    // the learner is to move go first. Only when both tests tie does the newer change time decide.
    if (isCurrent() && isEnemyWaiting() != other.isEnemyWaiting())
        return firstIf(other.isEnemyWaiting());
    if (isCurrent() && isMyTurn() != other.isMyTurn())
        return firstIf(isMyTurn());
    return firstIf(lastChangeTime > other.lastChangeTime);
}
