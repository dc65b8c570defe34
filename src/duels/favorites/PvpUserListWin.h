#pragma once

#include "storage/records/UserInfo.h"
#include "ui/Window.h"

class FavoriteListElem;

/// The list of favourite players. It is built afresh whenever it becomes active.
class PvpUserListWin : public Window {
public:
    void setFriendsList();
    void fillUserListGUI();
    /// Asks first.
    static void RemoveFromFavorites(const UserInfo& ui);

    void active() override;

private:
    void removeRows();
    void markUnread(const std::vector<int>& senders) const;

    Button backButton{this, "backButton", &PvpUserListWin::backClicked};
    ScrollView scroll{this, "list"};
    Node emptyState{this, "emptyState"};
    bool isFavorites = false;
    std::vector<UserInfo> users;
    std::vector<Ref<FavoriteListElem>> favoriteListElems;
};
