/*
 * Reports an earned rank and shows its badge, with a text that addresses the learner by name.
 */
#include "home/profile/GetRankWin.h"

#include "app/base/Analytics.h"
#include "home/profile/ProfileName.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(GetRankWin);

Ref<GetRankWin> GetRankWin::push()
{
    return WinManager::pushPopup<GetRankWin>("Prefabs/Popups/getRank");
}

void GetRankWin::setRank(const QString& rankName)
{
    constexpr double badgeSize = 140;
    Analytics::sendEvent("rank_get", "rank_id", rankName);
    showRank(rankName, badgeSize);
}

void GetRankWin::Start()
{
    Popup::Start();
    // The lesson is read from the records and not passed in, so its completion has to be stored
    // before the pop-up starts.
    youGetRankLabel.setText(localize("str_get_rank_info", getProfileName(), lw().getLastComplitedLesson(true)));
}
