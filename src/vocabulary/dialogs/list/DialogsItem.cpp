/*
 * Draws a dialog's row from its first line and from the progress stored under its id.
 * setDialogInfo ends in updateData, which can run again alone to refresh the progress and both
 * sort keys.
 */
#include "vocabulary/dialogs/list/DialogsItem.h"

#include "storage/DBBehaviour.h"
#include "vocabulary/dialogs/DialogController.h"
#include "vocabulary/dialogs/PartnerLook.h"

REGISTER_COMPONENT(DialogsItem);

void DialogsItem::setDialogInfo(const DialogInfo& firstLine)
{
    di = firstLine;
    node().setName(di.id);
    showPartner(di, userName, avatar, avatarBack);
    message.setText(di.getText("en"));
    updateData();
}

void DialogsItem::updateData()
{
    // At 45 the bar fills to 0.45 beside "45%"; at 100 the icon replaces the label.
    const int percent = dialogsWorker().getProgressPercentage(di.id);
    progressFiller.setFill(percent / 100.0);
    progressText.setText(QString::number(percent) + '%');
    progressText.setActive(percent < 100);
    compliteIcon.setActive(percent == 100);
    lastChange = dialogsWorker().getLastChangeTime(di.id);
    sortPriority = di.number;
}

void DialogsItem::clicked()
{
    DialogController::StartLearn(di.id);
}
