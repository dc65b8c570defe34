/*
 * Fills a portrait from loose values or from a user's record; the record form only unpacks its
 * fields into the other, so both show avatar, halo and stars alike.
 */
#include "duels/widgets/PlayerPortrait.h"

#include "duels/favorites/PlayerLook.h"
#include "home/profile/ProfileWin.h"
#include "storage/records/UserInfo.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(PlayerPortrait);

void PlayerPortrait::show(const QString& avatarName, int oreolId, int examCount)
{
    showAvatar(avatar, avatarName, oreolId);
    ProfileWin::createStars(examCount, starAnchor);
}

void PlayerPortrait::show(const UserInfo& user)
{
    show(user.userAvatar, user.OreolId, user.examCount);
}

QString PlayerPortrait::learnedWordsText(int learned)
{
    return learned != 0 ? localize("str_learned_words", learned) : QString();
}
