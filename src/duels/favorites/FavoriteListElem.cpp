/*
 * Fills a row of the favourites list with a player's profile, rank and record against the learner,
 * and opens the chat with them. The record is counted from the duels that PVPController holds at
 * that moment, so it changes only when setUserInfo() is called again.
 */
#include "duels/favorites/FavoriteListElem.h"

#include "duels/PVPController.h"

#include "duels/chat/Chat.h"
#include "duels/favorites/PlayerLook.h"
#include "duels/model/ChallengesInfo.h"
#include "engine/ui/Sprites.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"

REGISTER_COMPONENT(FavoriteListElem);

namespace {

// Counts the duels with this player that are no longer current. Whatever is not a win goes to the
// losses, so 3 wins among 4 such duels show as 3/1.
Text recordAgainst(const UserInfo& player)
{
    int wins = 0;
    int losses = 0;
    for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
        if (duel->isWithPlayer(player) && !duel->isCurrent())
            ++(duel->isWin() ? wins : losses);
    }
    return rich(formatText("<color=#A7D036FF>{0}</color>/<color=#FC421EFF>{1}</color>", wins, losses));
}

QString rankName(const QString& rankId)
{
    // The id comes from another player. Every true rank has a picture of its name.
    const bool isKnown = rankId.startsWith("rank_") && Sprites::isNamed(rankId);
    // A known "rank_2" becomes the text key "str_rank_2"; any other id shows as having no rank
    // instead of ending up in a key that may not exist.
    return localize(isKnown ? "str_" + rankId : "str_enemyInfo_noRank");
}

} // namespace

void FavoriteListElem::setUserInfo(const UserInfo& ui, BtnCalback onClick, BtnCalback onDelete)
{
    clkDel = std::move(onClick);
    deleteDel = std::move(onDelete);
    userInfo = ui;
    additionInfo.setText(recordAgainst(ui));
    showAvatar(avatar, ui.userAvatar, ui.OreolId);
    userName.setText(ui.playerName);
    userInfoLabel.setText(rankName(ui.RankId));
    chatRedCircle.setActive(false);

    // The bot reads no messages, and this row is the only copy of its profile.
    const bool isPerson = ui.serverId != UserInfo::BotServerId;
    chatButton.setActive(isPerson);
    deleteButton.setActive(isPerson);
}

void FavoriteListElem::chatClicked()
{
    UiHooks::clickSound();
    chatRedCircle.setActive(false);
    // The 0 says that this conversation does not start from a duel.
    Chat::open(userInfo.serverId, userInfo.playerName, 0);
}
