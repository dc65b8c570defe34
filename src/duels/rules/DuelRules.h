#pragma once

#include "duels/model/ChallengesInfo.h"

#include <functional>

/// What choosing a cell means for the side whose turn it is.
struct DuelMove {
    enum class Kind {
        /// Nothing happens: the mover's own cell, a free one, or a duel that is not being played.
        None,
        Attack,
        TowerAttack,
        Defence,
        /// An opponent's cell that touches none of the mover's.
        OutOfReach,
        /// Another cell than the one under attack.
        MustDefend,
    };

    Kind kind = Kind::None;
    int questionCount = 0;
    /// In a defence, the attacker's answers, whose words are asked again.
    std::vector<QuestionAnswer> questions = {};
};

/// The game itself, the same for both sides and for the bot. The other player's device wrote the record, so no number
/// in it is taken to be within its usual range.
namespace DuelRules {

using CellTest = std::function<bool(const MapElementInfo&)>;

/// A new board: three columns for each player, harder towards the back, where the towers stand.
ChallengesInfo::Board createMapDisposal(int player1Id, int player2Id);

bool isOnBoard(int i, int j);
/// Whether any of the up to six cells around (i, j) passes the test.
bool checkLocality(const ChallengesInfo::Board& board, int i, int j, const CellTest& del);
/// Whether the player holds a cell next to (i, j).
bool touchesPlayer(const ChallengesInfo::Board& board, int i, int j, int playerId);

DuelMove moveOn(const ChallengesInfo& duel, int i, int j);

/// Plays a finished series on cell (i, j) for the side whose turn it is, and ends the duel when a tower has fallen or
/// the moves are used up. Does nothing unless the duel is in an attack or a defence.
void applySeries(ChallengesInfo& duel, int i, int j, const std::vector<QuestionAnswer>& answers);

} // namespace DuelRules
