/*
 * Opens the pop-up from its prefab; it needs no further data.
 */
#include "duels/matchmaking/CantFoundPlayer.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(CantFoundPlayer);

Ref<CantFoundPlayer> CantFoundPlayer::push()
{
    return WinManager::pushPopup<CantFoundPlayer>("Prefabs/Popups/CantFoundPlayer");
}
