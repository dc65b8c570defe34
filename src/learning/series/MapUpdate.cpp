#include "learning/series/MapUpdate.h"

#include "app/base/CommandDispatcher.h"

void updateMapButton(int number)
{
    // TODO(series): MainWinContaner::MAP_UPDATE_LEVEL_BTN
    CommandDispatcher::SendEvent(CommandInt("MAP_UPDATE_LEVEL_BTN", number));
}
