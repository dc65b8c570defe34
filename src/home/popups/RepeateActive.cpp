/*
 * Opens the pop-up from its prefab and plays the winning sound as it starts, after the base
 * class's own start.
 */
#include "home/popups/RepeateActive.h"

#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(RepeateActive);

Ref<RepeateActive> RepeateActive::push()
{
    return WinManager::pushPopup<RepeateActive>("Prefabs/Popups/RepeateActive");
}

void RepeateActive::Start()
{
    Popup::Start();
    SoundManager::instanse().winSound();
}
