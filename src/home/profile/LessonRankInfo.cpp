/*
 * Shows a rank's badge through the shared showRank(), smaller than for an earned rank and without
 * reporting an event.
 */
#include "home/profile/LessonRankInfo.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(LessonRankInfo);

Ref<LessonRankInfo> LessonRankInfo::push()
{
    return WinManager::pushPopup<LessonRankInfo>("Prefabs/Popups/lessonRankInfo");
}

void LessonRankInfo::setRank(const QString& rankName)
{
    constexpr double badgeSize = 100;
    showRank(rankName, badgeSize);
}
