/*
 * Declares a list row that keeps hold of its duel, so that the hub can later match the row with
 * chat senders or find it for the tutorial.
 */
#pragma once

#include "duels/ChallengePtr.h"
#include "duels/widgets/PlayerPortrait.h"

using ChallengeCellDell = std::function<void(const ChallengesInfo&)>;

/// One duel in the hub's lists: the opponent, the score and whose turn it is.
class CurrentChallengeCell : public Component {
public:
    void setChallenge(ChallengePtr duel, ChallengeCellDell challengeCellDell);
    const ChallengePtr& challenge() const { return challengesInfo; }
    // Only ever switches the badge on, so it has to follow `setChallenge`, which sets the badge
    // afresh from the turn.
    void showBadge() { redCircleImg.setActive(true); }
    // The hub offsets this point to place the tutorial's pointer.
    Vec2 statusPosition() const { return statusBackImg.worldPosition(); }

private:
    void clicked();
    void DeleteChallengeBtnClick();
    void showStatus(const ChallengesInfo& duel);
    void setStatus(const QString& key, Color color);

    Button btn{this, "rowButton", &CurrentChallengeCell::clicked};
    Button removeBattleButton{this, "removeBattleButton", &CurrentChallengeCell::DeleteChallengeBtnClick};
    Child<PlayerPortrait> portrait{this, "portrait"};
    Label nameLabel{this, "nameLabel"};
    Label rankLabel{this, "rankLabel"};
    Image statusBackImg{this, "statusBack"};
    Label statusLabel{this, "statusLabel"};
    Node stepInfoGO{this, "scoreBlock"};
    Label bottomLabel{this, "scoreLabel"};
    Node redCircleImg{this, "badge"};
    ChallengePtr challengesInfo;
    // Receives the duel itself; the hub decides from its state what a tap opens.
    ChallengeCellDell _onClick;
};
