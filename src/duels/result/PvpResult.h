#pragma once

#include "duels/ChallengePtr.h"
#include "duels/result/PVPHardestWordsView.h"
#include "duels/widgets/VersusPanel.h"
#include "ui/Popup.h"

/// How a duel or a rating battle ended, with the words that it asked and the offer of a rematch.
class PvpResult : public Popup {
public:
    /// Marks the match as seen and shows its result. Nothing is shown for one that is not in the list. It may have
    /// ended on another device or by the opponent's move, after the place stored here: a win shows the places gained
    /// once the server has told the new one.
    static void present(const QString& localId);

    static Ref<PvpResult> push();
    /// With `needLoadRealPos` the places gained are shown once the server has told the new position.
    void setChallenge(const QString& localId, bool needLoadRealPos);
    void backClicked() override;

private:
    void revangeBtnClicked();
    void showOutcome(const ChallengesInfo& match);
    void showAnswerTimes(const ChallengesInfo& match);
    void showRatingChange(const ChallengesInfo& match, bool needLoadRealPos);
    void showPlacesGained(int otherPosition);

    Label title{this, "title"};
    Label info{this, "info"};
    Child<VersusPanel> players{this, "players"};
    Label score{this, "score"};
    Node answerTimes{this, "answerTimes"};
    Label playerAnswerTime{this, "playerAnswerTime"};
    Label enemyAnswerTime{this, "enemyAnswerTime"};
    Label newRaitingValue{this, "newRaitingValue"};
    Child<PVPHardestWordsView> pvpHardestWordsView{this, "words"};
    Button revangeBtn{this, "revangeButton", &PvpResult::revangeBtnClicked};
    Button okButton{this, "okButton", &PvpResult::backClicked};
    ChallengePtr challengesInfo;
};
