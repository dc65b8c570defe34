#include "duels/widgets/PlayerPortrait.h"

#include "app/base/ConfigManager.h"
#include "storage/records/UserInfo.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(PlayerPortrait);

void PlayerPortrait::show(const QString& avatarName, int oreolId, int examCount)
{
    avatar.setSprite(WinManager::getSprite(avatarName, "icon_profile"));
    avatar.setColor(ConfigManager::getOreolColor(oreolId));
    (void)examCount; // TODO(duels): ProfileWin::createStars(examCount, starAnchor);
}

void PlayerPortrait::show(const UserInfo& user)
{
    show(user.userAvatar, user.OreolId, user.examCount);
}

QString PlayerPortrait::learnedWordsText(int learned)
{
    return learned != 0 ? localize("str_learned_words", learned) : QString();
}
