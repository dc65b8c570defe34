/*
 * Judges and plays the moves of a duel on the record that both players share. moveOn tells what
 * choosing a cell means and changes nothing; applySeries writes an answered series into the
 * record. An attack leaves its answers in the cell and passes the turn, and the defence then
 * compares both series to decide who holds the cell. Towers take another path, on which right
 * answers add up over several attacks and a defence takes some back. Both players run through the
 * same code, since a Side picks the fields to read and write.
 */
#include "duels/rules/DuelRules.h"

#include "app/base/ConfigManager.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

using enum StateType;
using enum MapElemState;
using Answers = std::vector<QuestionAnswer>;

namespace {

constexpr int rows = ChallengesInfo::rows;
constexpr int columns = ChallengesInfo::columns;
// Points for an owner that keeps its cell, whatever the cell is worth; a single hint in its series
// lowers them to the next value.
constexpr int holdingScore = 5;
constexpr int holdingScoreWithHint = 2;
/// Far above any honest attack, so that a forged one cannot make the defender answer without end.
constexpr int longestDefence = 20;

void add(int& total, int amount)
{
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits and then clamped, because int overflow is undefined: 2147483647 plus 5
    // stays 2147483647.
    total = int(std::clamp<qint64>(qint64(total) + amount, Limits::min(), Limits::max()));
}

/// One player's half of the record.
struct Side {
    int ChallengesInfo::* id;
    int ChallengesInfo::* moves;
    int ChallengesInfo::* score;
    int ChallengesInfo::* answerTime;
    ChallengesInfo::TurnMarks ChallengesInfo::* marks;
    Answers MapElementInfo::* answers;
    StateType attacks;
    StateType defends;
    StateType wins;

    void markLatestMove(ChallengesInfo& duel, TurnMark mark) const
    {
        // Moves count from 1 and marks from 0, so move 3 goes to index 2. A count of 0, a negative
        // one or one past the last mark writes nothing.
        if (const int move = duel.*moves; move >= 1 && move <= ChallengesInfo::markedTurns)
            (duel.*marks)[move - 1] = mark;
    }

    void countMove(ChallengesInfo& duel, TurnMark mark) const
    {
        // Counted first, so that the mark lands on the new move and not on the one before it.
        add(duel.*moves, 1);
        markLatestMove(duel, mark);
    }
};

constexpr Side first{&ChallengesInfo::player1ServId,
                     &ChallengesInfo::turnPlayer1,
                     &ChallengesInfo::scorePlayer1,
                     &ChallengesInfo::answerTimePlayer1,
                     &ChallengesInfo::isPlayer1WinTurn,
                     &MapElementInfo::answersPlayer1,
                     TurnPlayer1Atack,
                     TurnPlayer1Deffence,
                     TurnPlayer1Win};

// The state is told from player 1's view, so a win of player 2 is stored as player 1's loss.
constexpr Side second{&ChallengesInfo::player2ServId,
                      &ChallengesInfo::turnPlayer2,
                      &ChallengesInfo::scorePlayer2,
                      &ChallengesInfo::answerTimePlayer2,
                      &ChallengesInfo::isPlayer2WinTurn,
                      &MapElementInfo::answersPlayer2,
                      TurnPlayer2Atack,
                      TurnPlayer2Deffence,
                      TurnPlayer1Lose};

const Side& opponentOf(const Side& side)
{
    // Sides are told apart by address, so they must be passed by reference: a copy of first would
    // be taken for second.
    return &side == &first ? second : first;
}

const Side& sideToMove(const ChallengesInfo& duel)
{
    // Any state that is not player 1's counts as player 2's turn, so this has a meaning only after
    // isPlayable has said yes.
    return duel.stateType == first.attacks || duel.stateType == first.defends ? first : second;
}

const Side& ownerOf(const ChallengesInfo& duel, const MapElementInfo& cell)
{
    return cell.isPlayer(duel.player1ServId) ? first : second;
}

bool isPlayable(const ChallengesInfo& duel, int i, int j)
{
    return !duel.isOfflinePvp && (duel.isAttack() || duel.isDeffence()) && DuelRules::isOnBoard(i, j);
}

int countRight(const Answers& answers)
{
    return int(std::ranges::count_if(answers, &QuestionAnswer::isRight));
}

DuelMove attackOn(const ChallengesInfo& duel, int i, int j)
{
    const MapElementInfo& cell = duel.mapElements[i][j];
    const int attacker = duel.*sideToMove(duel).id;
    if (cell.isPlayer(attacker))
        return {};
    // The mover's own cell is ruled out before this, so OutOfReach is said only of cells that it
    // does not own.
    if (!DuelRules::touchesPlayer(duel.mapElements, i, j, attacker))
        return {DuelMove::Kind::OutOfReach};
    if (!cell.isTower())
        return {DuelMove::Kind::Attack, ConfigManager::getPVPTurnsNumber()};
    const int needed = ConfigManager::getPVPMainCellQuestions();
    // Asks only for the hits still missing: with 3 needed and 1 scored, 2 questions. A negative
    // count is read as 0, and at least one question is asked even if the count is already full.
    return {DuelMove::Kind::TowerAttack, std::max(1, needed - std::max(0, cell.towerAtaks))};
}

DuelMove defenceOf(const ChallengesInfo& duel, const MapElementInfo& cell)
{
    if (!cell.isAtacked())
        return {DuelMove::Kind::MustDefend};
    const Answers& attack = cell.*opponentOf(sideToMove(duel)).answers;
    if (attack.empty())
        return {DuelMove::Kind::Defence, ConfigManager::getPVPTurnsNumber()};
    // The cap keeps the first answers: an attack of 25 is defended with its first 20 words.
    const int count = int(std::min<qint64>(std::ssize(attack), longestDefence));
    return {DuelMove::Kind::Defence, count, {attack.begin(), attack.begin() + count}};
}

void takeTower(ChallengesInfo& duel, const MapElementInfo& tower)
{
    const Side& winner = opponentOf(ownerOf(duel, tower));
    duel.stateType = winner.wins;
    // The score is set, not added to, so whatever the winner had before is replaced.
    duel.*winner.score = ConfigManager::getPvpWinInTowerScore();
    for (auto& row : duel.mapElements) {
        for (MapElementInfo& cell : row) {
            if (cell.isCatched())
                cell.playerServId = duel.*winner.id;
        }
    }
}

// Plays one attack on a tower, with three outcomes. With 3 hits needed and 1 scored, no right
// answer passes the attack to the other side, one right answer makes 2 and calls for a defence,
// and two make 3 and end the duel.
void attackTower(ChallengesInfo& duel, MapElementInfo& tower, const Side& attacker, const Answers& answers)
{
    const Side& defender = opponentOf(attacker);
    const int hits = countRight(answers);
    add(tower.towerAtaks, hits);
    if (hits == 0) {
        // There is nothing to defend against, so the defence counts as made.
        duel.stateType = defender.attacks;
        // Both moves are counted here, since no defence will follow to count the defender's.
        attacker.countMove(duel, TurnMark::Tower);
        defender.countMove(duel, TurnMark::Tower);
    } else if (tower.towerAtaks < ConfigManager::getPVPMainCellQuestions()) {
        // Only the right answers are kept, so the defence is asked just the words that did damage.
        std::ranges::copy_if(answers, std::back_inserter(tower.*attacker.answers), &QuestionAnswer::isRight);
        duel.stateType = defender.defends;
        attacker.countMove(duel, TurnMark::Tower);
    } else {
        takeTower(duel, tower);
    }
}

void playTower(ChallengesInfo& duel, MapElementInfo& tower, const Side& mover, const Answers& answers)
{
    duel.AddOfflineAnswers(answers);
    // Both series go before the new one is stored, so a defence never meets words from an earlier
    // attack. The answers passed in must therefore not be one of these two vectors.
    tower.answersPlayer1.clear();
    tower.answersPlayer2.clear();
    if (duel.isAttack()) {
        attackTower(duel, tower, mover, answers);
        return;
    }
    // Each right answer in defence undoes one hit: a tower at 2 goes back to 1.
    add(tower.towerAtaks, -countRight(answers));
    duel.stateType = mover.attacks;
    mover.countMove(duel, TurnMark::Tower);
}

/// More right answers take the cell; on a tie its owner keeps it.
void resolveCell(ChallengesInfo& duel, MapElementInfo& cell)
{
    const Side& owner = ownerOf(duel, cell);
    const Side& rival = opponentOf(owner);
    const bool isTaken = countRight(cell.*rival.answers) > countRight(cell.*owner.answers);
    const Side& winner = isTaken ? rival : owner;
    const bool usedHint = std::ranges::any_of(cell.*winner.answers, &QuestionAnswer::useHint);

    if (isTaken)
        add(duel.*winner.score, usedHint ? cell.score() / 2 : cell.score());
    else
        add(duel.*winner.score, usedHint ? holdingScoreWithHint : holdingScore);
    // The defender's move has been counted by now, so both marks belong to this exchange, and the
    // attacker's AwaitsDefence is overwritten.
    winner.markLatestMove(duel, TurnMark::Won);
    opponentOf(winner).markLatestMove(duel, TurnMark::Lost);
    cell.playerServId = duel.*winner.id;
    cell.state = MapElemCatched;
    // Raised after the points are given, and whether or not the cell changed hands.
    cell.setDiff(cell.diff() + 1);
}

void playCell(ChallengesInfo& duel, MapElementInfo& cell, const Side& mover, const Answers& answers)
{
    // Replaces this side's series from an earlier fight. The defender's old one stays through the
    // attack, but is replaced here before resolveCell counts it.
    cell.*mover.answers = answers;
    if (duel.isAttack()) {
        cell.state = MapElemAttacked;
        duel.stateType = opponentOf(mover).defends;
        mover.countMove(duel, TurnMark::AwaitsDefence);
    } else {
        duel.stateType = mover.attacks;
        // Counted without a mark, which resolveCell sets once the outcome is known.
        add(duel.*mover.moves, 1);
        resolveCell(duel, cell);
    }
}

/// The higher score wins, then the quicker answers, then player 2.
void endIfMovesAreUsedUp(ChallengesInfo& duel)
{
    // Both sides must have used up their moves, and an attack that still awaits its defence is
    // played out first.
    if (!duel.isAttack() || std::min(duel.turnPlayer1, duel.turnPlayer2) < ChallengesInfo::markedTurns)
        return;
    // At 30 to 30 points with times of 40 and 35, player 2 wins.
    const bool firstWins = duel.scorePlayer1 != duel.scorePlayer2 ? duel.scorePlayer1 > duel.scorePlayer2
                                                                  : duel.answerTimePlayer1 < duel.answerTimePlayer2;
    duel.stateType = firstWins ? first.wins : second.wins;
}

} // namespace

ChallengesInfo::Board DuelRules::createMapDisposal(int player1Id, int player2Id)
{
    using enum GameType;
    constexpr int half = columns / 2;
    constexpr std::array<GameType, half> typeAtDepth{GameTypeVariants, GameTypeKeyboard, GameTypeFullKeyboard};
    constexpr int difficultiesPerColumn = 2;

    ChallengesInfo::Board board;
    for (int j = 0; j < columns; ++j) {
        // How far the column lies behind its owner's front line.
        const int depth = j < half ? half - 1 - j : j - half;
        // With six columns the depths run 2, 1, 0, 0, 1, 2, so both halves mirror each other in
        // game type and difficulty range.
        for (int i = 0; i < rows; ++i) {
            MapElementInfo& cell = board[i][j];
            cell.i = i;
            cell.j = j;
            cell.playerServId = j < half ? player1Id : player2Id;
            cell.state = MapElemCatched;
            cell.setGameType(typeAtDepth[depth]);
            // The upper bound of the range is left out, as the row index below also needs, so the
            // depths 0, 1 and 2 give difficulties 1 to 2, 3 to 4 and 5 to 6.
            cell.setDiff(1 + depth * difficultiesPerColumn + Random::range(0, difficultiesPerColumn));
        }
        // One random cell of each column behind the front becomes a tower; the front column has
        // none.
        if (depth > 0)
            board[Random::range(0, rows)][j].state = MapElemTower;
    }
    return board;
}

bool DuelRules::isOnBoard(int i, int j)
{
    return i >= 0 && i < rows && j >= 0 && j < columns;
}

bool DuelRules::checkLocality(const ChallengesInfo::Board& board, int i, int j, const CellTest& del)
{
    // Odd columns sit half a cell towards the smaller rows.
    const int diagonal = j % 2 != 0 ? i - 1 : i + 1;
    // Cell (2, 3) also touches (1, 2) and (1, 4), while (2, 2) also touches (3, 1) and (3, 3). The
    // relation holds both ways, whichever cell is asked.
    const std::pair<int, int> around[] = {{i - 1, j}, {i + 1, j},        {i, j - 1},
                                          {i, j + 1}, {diagonal, j - 1}, {diagonal, j + 1}};
    return std::ranges::any_of(around, [&](std::pair<int, int> place) {
        // The bounds are tested first, so a place beyond the edge is skipped and never read.
        return isOnBoard(place.first, place.second) && del(board[place.first][place.second]);
    });
}

bool DuelRules::touchesPlayer(const ChallengesInfo::Board& board, int i, int j, int playerId)
{
    return checkLocality(
        board, i, j, [playerId](const MapElementInfo& cell) { return cell.isCatched() && cell.isPlayer(playerId); });
}

DuelMove DuelRules::moveOn(const ChallengesInfo& duel, int i, int j)
{
    // isPlayable also checks the bounds, so it must come before the cell is read.
    if (!isPlayable(duel, i, j) || !duel.mapElements[i][j].isCatched())
        return {};
    return duel.isAttack() ? attackOn(duel, i, j) : defenceOf(duel, duel.mapElements[i][j]);
}

void DuelRules::applySeries(ChallengesInfo& duel, int i, int j, const Answers& answers)
{
    // Only the state of the duel and the bounds are checked here; reach and ownership are judged
    // by moveOn.
    if (!isPlayable(duel, i, j))
        return;
    // Chosen before the series is played, since that changes the state from which the side is
    // read.
    const Side& mover = sideToMove(duel);
    for (const QuestionAnswer& answer : answers)
        add(duel.*mover.answerTime, answer.spentTime);

    MapElementInfo& cell = duel.mapElements[i][j];
    if (cell.isTower())
        playTower(duel, cell, mover, answers);
    else
        playCell(duel, cell, mover, answers);
    // Comes last, because it needs the new counts, scores and state.
    endIfMovesAreUsedUp(duel);
}
