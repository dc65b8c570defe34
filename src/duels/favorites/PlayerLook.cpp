/*
 * Draws a player's avatar as a sprite tinted with the colour configured for their `oreolId`.
 */
#include "duels/favorites/PlayerLook.h"

#include "app/base/ConfigManager.h"
#include "ui/WinManager.h"

void showAvatar(const Image& avatar, const QString& spriteName, int oreolId)
{
    avatar.setSprite(WinManager::getSprite(spriteName, "icon_profile"));
    avatar.setColor(ConfigManager::getOreolColor(oreolId));
}
