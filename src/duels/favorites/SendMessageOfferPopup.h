#pragma once

#include "storage/records/UserInfo.h"
#include "ui/Popup.h"

/// Offers to greet a duel's opponent, which also makes them a favourite.
class SendMessageOfferPopup : public Popup {
public:
    static Ref<SendMessageOfferPopup> push();
    void setUserInfo(const UserInfo& user);
    /// The duel's server id.
    void setChallengeId(int id) { chId = id; }

    void active() override;
    void sendHelloClikced();

private:
    Image playerIcon{this, "avatar"};
    Node starAnchor{this, "stars"};
    Label playerName{this, "playerName"};
    Label lastVisitTime{this, "lastVisitTime"};
    Button helloButton{this, "helloButton", &SendMessageOfferPopup::sendHelloClikced};
    Button closeButton{this, "closeButton", &SendMessageOfferPopup::backClicked};
    UserInfo ui;
    int chId = 0;
};
