#pragma once

#include "duels/ChallengePtr.h"
#include "duels/widgets/PlayerPortrait.h"
#include "ui/Popup.h"

enum class StateType;

/// A challenge to the learner, to accept or decline.
class AcceptChallengePopup : public Popup {
public:
    static Ref<AcceptChallengePopup> push();
    /// Takes the duel's server id.
    void setChallengeId(int challengeId);

private:
    void yesClicked();
    void noClicked();
    /// Empty when the challenge has been withdrawn or answered meanwhile.
    ChallengePtr openChallenge() const;
    /// Stores the answer and closes the pop-up. An answer that could not be stored is taken back.
    void answer(const ChallengePtr& duel, StateType newState);
    void finish(ChallengesInfo& duel, StateType newState, bool isStored);

    Child<PlayerPortrait> portrait{this, "portrait"};
    Label playerNameTextLabel{this, "playerName"};
    Button yesButton{this, "yesButton", &AcceptChallengePopup::yesClicked};
    Button noButton{this, "noButton", &AcceptChallengePopup::noClicked};
    Button closeButton{this, "closeButton", &Window::backClicked};
    int _serverId = 0;
};
