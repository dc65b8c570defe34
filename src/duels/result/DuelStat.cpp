/*
 * Shows how one cell of a duel was answered. SetChallengeInfo looks the duel up, titles the window
 * by whether the cell is the player's, and then shows either the hits on a tower or a row per
 * question with a tally. The answer lists are swapped for a second player, so that showAnswers
 * receives the viewer's own first.
 */
#include "duels/result/DuelStat.h"

#include "app/base/ConfigManager.h"
#include "duels/PVPController.h"
#include "duels/result/DuelStatElem.h"
#include "duels/rules/DuelRules.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(DuelStat);

namespace {

/// Room for the rows, measured generously so that the last one clears the bottom edge.
constexpr double rowRoom = 121;
constexpr double extraRows = 0.7;
constexpr double bottomRoom = 70;

} // namespace

void DuelStat::SetChallengeInfo(int challengeId, int mapI, int mapJ)
{
    const ChallengePtr challenge = PVPController::instance().getChallengeByServerId(challengeId);
    // Both checks come before the cell is read; an unknown duel or a cell off the board closes the
    // window.
    if (!challenge || !DuelRules::isOnBoard(mapI, mapJ))
        return close();

    const MapElementInfo& cell = challenge->mapElements[mapI][mapJ];
    titleLabel.setText(localize(cell.isPlayer(challenge->playerId()) ? "str_win" : "str_defeat").toUpper());
    players->showPlaying(*challenge);
    if (cell.isTower())
        showTower(cell);
    else if (challenge->isFirstPlayer())
        showAnswers(cell.answersPlayer1, cell.answersPlayer2);
    else
        showAnswers(cell.answersPlayer2, cell.answersPlayer1);
}

void DuelStat::showAnswers(const std::vector<QuestionAnswer>& answersPlayer,
                           const std::vector<QuestionAnswer>& answersEnemy)
{
    int rightOfPlayer = 0;
    int rightOfEnemy = 0;
    // A question counts when both lists have it: with 5 and 3 answers, three rows appear.
    for (int pos = 0; pos < std::min(std::ssize(answersPlayer), std::ssize(answersEnemy)); ++pos) {
        rightOfPlayer += answersPlayer[pos].isRight();
        rightOfEnemy += answersEnemy[pos].isRight();
        Templates::instantiate<DuelStatElem>("Prefabs/pvp/duelStatElem", scroll.content())
            ->setData(pos, answersPlayer[pos], answersEnemy[pos]);
    }
    // The lower tally is red: 3 against 5 colours the 3, and a tie colours the player's number.
    const char* tally = rightOfPlayer <= rightOfEnemy ? "<color=#{2}>{0}</color>/{1}" : "{0}/<color=#{2}>{1}</color>";
    revancheLabel.setText(rich(formatText(tally, rightOfPlayer, rightOfEnemy, WinManager::redColorHex)));
    scroll.setContentHeight((double(answersEnemy.size()) + extraRows) * rowRoom + bottomRoom);
}

void DuelStat::showTower(const MapElementInfo& cell)
{
    towerState.setActive(true);
    towerLabel.setText(localize("str_tower_hits", cell.towerAtaks, ConfigManager::getPVPMainCellQuestions()));
}
