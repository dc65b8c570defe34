#pragma once

#include "storage/records/UserInfo.h"
#include "ui/Window.h"

/// One row of the favourites: the player, the learner's record against them, and buttons to duel, chat and remove.
class FavoriteListElem : public Component {
public:
    void setUserInfo(const UserInfo& ui, BtnCalback onClick, BtnCalback onDelete);
    int getUserId() const { return userInfo.serverId; }
    /// Marks that the player has sent unread messages.
    void showBadge() { chatRedCircle.setActive(true); }

    void btnClicked() { clkDel(); }
    void delClicked() { deleteDel(); }
    void chatClicked();

private:
    Label userName{this, "playerName"};
    Label userInfoLabel{this, "rank"};
    Label additionInfo{this, "record"};
    Image avatar{this, "avatar"};
    Node chatRedCircle{this, "badge"};
    Button duelButton{this, "duelButton", &FavoriteListElem::btnClicked};
    Button chatButton{this, "chatButton", &FavoriteListElem::chatClicked};
    Button deleteButton{this, "deleteButton", &FavoriteListElem::delClicked};
    BtnCalback clkDel;
    BtnCalback deleteDel;
    UserInfo userInfo;
};
