#pragma once

#include "duels/widgets/PlayerPortrait.h"

struct ChallengesInfo;

/// The `Versus` piece: the learner on the left and the opponent on the right, whatever their roles in the record.
class VersusPanel : public Component {
public:
    /// The learner as "You", looking as they do now.
    void showPlaying(const ChallengesInfo& duel);
    /// The learner as the match has recorded them.
    void showRecorded(const ChallengesInfo& match);

private:
    void showEnemy(const ChallengesInfo& match);

    Child<PlayerPortrait> player{this, "player"};
    Child<PlayerPortrait> enemy{this, "enemy"};
    Label playerName{this, "playerName"};
    Label enemyName{this, "enemyName"};
};
