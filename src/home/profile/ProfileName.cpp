/*
 * Reads the stored name at each call, so a changed name appears in the next text that is made.
 */
#include "home/profile/ProfileName.h"

#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"

QString getProfileName()
{
    const QString name = sw().getPlayerName();
    return name.isEmpty() || sw().isPlayerNameGenerated() ? Localization::Localize("str_student") : name;
}
