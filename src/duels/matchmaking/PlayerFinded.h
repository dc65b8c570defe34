/*
 * Declares the pop-up for a found player, which is opened by `push` and has to be filled by
 * `setUserInfo` before OK is tapped.
 */
#pragma once

#include "duels/widgets/PlayerPortrait.h"
#include "storage/records/UserInfo.h"
#include "ui/Popup.h"

/// Presents a possible opponent and sends the challenge.
class PlayerFinded : public Popup {
public:
    static Ref<PlayerFinded> push();
    void setUserInfo(const UserInfo& user);

    // Where the tutorial points.
    Vec2 getAcceptBtnPos() const { return okBtn.worldPosition(); }
    Vec2 getAcceptBtnSize() const { return okBtn.size(); }

    void appear() override;

private:
    void okClicked();

    Child<PlayerPortrait> portrait{this, "portrait"};
    Label playerName{this, "playerName"};
    Label wordsLearned{this, "wordsLearned"};
    // Switched off as a whole for a player without a last visit.
    Node lastVisit{this, "lastVisit"};
    Label lastVisitTime{this, "lastVisitTime"};
    Button okBtn{this, "okButton", &PlayerFinded::okClicked};
    Button closeButton{this, "closeButton", &Window::backClicked};
    // Kept beyond the display because OK sends the challenge to this player.
    UserInfo ui;
};
