#pragma once

#include "duels/widgets/VersusPanel.h"
#include "ui/Window.h"

class MapElementInfo;
struct QuestionAnswer;

/// Both players' answers on one cell, side by side.
class DuelStat : public Window {
public:
    /// `challengeId` is the duel's server id.
    void SetChallengeInfo(int challengeId, int mapI, int mapJ);

private:
    void showAnswers(const std::vector<QuestionAnswer>& answersPlayer, const std::vector<QuestionAnswer>& answersEnemy);
    /// A tower keeps no answers to compare; its hits are shown instead.
    void showTower(const MapElementInfo& cell);

    Button backButton{this, "backButton", &Window::backClicked};
    Button okButton{this, "okButton", &Window::backClicked};
    Label titleLabel{this, "title"};
    Child<VersusPanel> players{this, "players"};
    /// The tally of right answers.
    Label revancheLabel{this, "tally"};
    ScrollView scroll{this, "scroll"};
    Node towerState{this, "towerState"};
    Label towerLabel{this, "towerState/label"};
};
