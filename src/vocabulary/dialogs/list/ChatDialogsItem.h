#pragma once

#include "storage/records/UserInfo.h"
#include "vocabulary/dialogs/list/IDialogsItem.h"

struct ChatMessageInfo;

/// The chat with a favourite player in the list, with their latest message and the duels played against them.
class ChatDialogsItem : public IDialogsItem {
public:
    void setUserInfo(const UserInfo& player);
    void showBadge() { chatRedCircle.setActive(true); }

    UserInfo userInfo;

private:
    void showLatestOf(const std::vector<ChatMessageInfo>& messages);
    void chatClicked();
    void pvpClicked();

    Button chatButton{this, "button", &ChatDialogsItem::chatClicked};
    Button pvpButton{this, "pvpButton", &ChatDialogsItem::pvpClicked};
    Label userName{this, "userName"};
    Label userInfoLabel{this, "message"};
    Label additionInfo{this, "additionInfo"};
    Image avatar{this, "avatar"};
    Node chatRedCircle{this, "chatRedCircle"};
};
