#pragma once

#include "duels/model/ChallengesInfo.h"

/// How the bot plays, apart from when it does.
namespace BotPlay {

/// A cell, and the answers given on it.
struct Move {
    int i = 0;
    int j = 0;
    std::vector<QuestionAnswer> answers;
};

/// Defends the attacked cell, or attacks any cell within reach that is not a tower. Nothing when there is no target.
std::optional<Move> chooseMove(const ChallengesInfo& duel);

/// Gives the side that is not the bot's to this user. A duel can begin before the server has issued the learner's id,
/// or under another one, and would then be seen from the bot's side.
void seatLearner(ChallengesInfo& duel, int learnerId);

} // namespace BotPlay
