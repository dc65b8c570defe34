/*
 * Uses one rank name twice: prefixed with str_ as the text key, bare for the badge.
 */
#include "home/profile/RankPopup.h"

#include "ui/ImageUtils.h"
#include "ui/Localize.h"

void RankPopup::showRank(const QString& rankName, double badgeSize)
{
    rankNameLabel.setText(localize("str_" + rankName));
    Utils::SetSpriteToImageMaxSize(rankImg, rankName, badgeSize);
}
