/*
 * Sends the map an event that carries the button's number.
 */
#include "learning/series/MapUpdate.h"

#include "home/map/MainWinContaner.h"

void updateMapButton(int number)
{
    CommandDispatcher::SendEvent(CommandInt(MainWinContaner::MAP_UPDATE_LEVEL_BTN, number));
}
