#pragma once

#include "storage/records/DialogInfo.h"
#include "vocabulary/dialogs/list/IDialogsItem.h"

/// A learning dialog in the list, with its first line and how far it has been practised.
class DialogsItem : public IDialogsItem {
public:
    void setDialogInfo(const DialogInfo& firstLine);
    void updateData() override;

private:
    void clicked();

    Button button{this, "button", &DialogsItem::clicked};
    Image avatar{this, "avatar"};
    Image avatarBack{this, "avatarBack"};
    Label userName{this, "userName"};
    Label message{this, "message"};
    Image progressFiller{this, "progressFiller"};
    Label progressText{this, "progressText"};
    Node compliteIcon{this, "compliteIcon"};
    DialogInfo di;
};
