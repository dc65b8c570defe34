#include "learning/exercises/parts/AutoSoundToggle.h"

#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(AutoSoundToggle);

void AutoSoundToggle::Awake()
{
    Button(node()).onClick(this, [this] { autoSoundOffClicked(); });
}

void AutoSoundToggle::setAutoSoundBtn()
{
    const bool on = sw().getAutoSoundOn();
    autoSoundOffImage.setColor(on ? WinManager::greenColor : WinManager::redColor);
    autoSoundOffImage.setSprite(on ? "icon:volume_up" : "icon:volume_off");
}

void AutoSoundToggle::autoSoundOffClicked()
{
    SoundManager::instanse().clickSound();
    sw().setAutoSoundOn(!sw().getAutoSoundOn());
    setAutoSoundBtn();
}
