/*
 * Fills the title, picture and backing colour for the dialog partner.
 */
#include "vocabulary/dialogs/PartnerLook.h"

#include "storage/records/DialogInfo.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

void showPartner(const DialogInfo& firstLine, const Label& title, const Image& avatar, const Image& avatarBack)
{
    title.setText(localize("str_" + firstLine.role));
    avatar.setSprite(WinManager::getSprite(firstLine.avatar, "icon_profile"));
    bool isHex = false;
    const int rgb = firstLine.color.toInt(&isHex, 16);
    // Needs exactly six hex digits, as in "1E90FF" for 30, 144, 255; otherwise the backing keeps
    // the colour it had.
    if (isHex && firstLine.color.size() == 6)
        avatarBack.setColor(Color::rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
}
