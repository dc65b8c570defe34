/*
 * Takes the name, the word count and the level from the records as it starts, so the caller passes
 * nothing in.
 */
#include "home/profile/LevelUp.h"

#include "home/profile/ProfileName.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(LevelUp);

Ref<LevelUp> LevelUp::push()
{
    return WinManager::pushPopup<LevelUp>("Prefabs/Popups/LevelUp");
}

void LevelUp::Start()
{
    Popup::Start();
    awsomeLabel.setText(localize("str_level_up_text", getProfileName(), ww().getCountLearnedOrSkipedWords()));
    levelValueLabel.setNumber(sw().getLevel());
}
