#pragma once

#include "storage/records/UserInfo.h"
#include "ui/Popup.h"

/// Offers to add a player to the favourites or, when they are one already, to remove them.
class AddFavoritePopup : public Popup {
public:
    static Ref<AddFavoritePopup> push();
    void setUserInfo(const UserInfo& ui);

    void active() override;
    void addToFavoriteClicked();

private:
    void fillLabels();
    bool isFavorite() const;

    Label questionLabel{this, "question"};
    Label playerName{this, "playerName"};
    Image avatar{this, "avatar"};
    Button addButton{this, "addButton", &AddFavoritePopup::addToFavoriteClicked};
    Button closeButton{this, "closeButton", &AddFavoritePopup::backClicked};
    Label addLabel = addButton.label();
    Label closeLabel = closeButton.label();
    Image btnImg{this, "removeIcon"};
    UserInfo userInfo;
};
