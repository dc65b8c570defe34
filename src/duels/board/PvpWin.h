#pragma once

#include "duels/ChallengePtr.h"
#include "duels/model/ChallengesInfo.h"
#include "duels/widgets/VersusPanel.h"
#include "learning/lesson/StepProgress.h"
#include "ui/Window.h"

class PvpMapElement;

/// The board of one duel, with the learner's half at the bottom. A tap on a cell starts a move.
class PvpWin : public Window {
public:
    /// Opens the board of the duel with this server id.
    static Ref<PvpWin> open(int servId);
    /// Called once, right after opening.
    void SetChallengeNum(int serverId);
    /// The server id of the duel shown.
    int serverId() const { return servId; }
    /// Where the tutorial points: at the cell under attack, if there is one.
    Vec2 getActiveMapElementPosition() const;

    void active() override;
    void disactive() override;
    void backClicked() override;
    bool allowsServerMessage(ServMessType /*type*/) const override { return false; }
    bool isDuelWindow() const override { return true; }

private:
    void chatClicked();
    void addToFavoriteBtnClicked();
    void messageRecived();

    void showTutorial();
    void showPlayers();
    void showTurns();
    void showCells();
    void requestUnreadCount();
    void offerContact() const;

    Button backButton{this, "backButton", &PvpWin::backClicked};
    Button chatButton{this, "chatButton", &PvpWin::chatClicked};
    Button favoriteButton{this, "favoriteButton", &PvpWin::addToFavoriteBtnClicked};
    Image addFavoriteImg{this, "favoriteButton/icon"};
    Node chatRedCircle{this, "chatBadge"};
    Label chatRedCircleLabel{this, "chatBadge/count"};
    Label titleLabel{this, "titleLabel"};
    Label adviceLabel{this, "adviceLabel"};
    Child<VersusPanel> players{this, "players"};
    Label scorePlayer1Label{this, "playerScore"};
    Label scorePlayer2Label{this, "enemyScore"};
    Child<StepProgress> challengeProgress{this, "turns"};
    Node board{this, "board"};
    std::array<std::array<Ref<PvpMapElement>, ChallengesInfo::columns>, ChallengesInfo::rows> mapElements;
    int servId = 0;
    /// Empty while the duel is not in the controller's list.
    ChallengePtr challenge;
};
