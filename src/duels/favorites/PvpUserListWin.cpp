/*
 * Lists the learner's favourites as rows in a scroll view and marks those with unread chat
 * messages. `setFriendsList` loads the players, `fillUserListGUI` turns them into rows, and a
 * later server reply puts badges on the rows by player id. A row carries two callbacks, one to
 * challenge and one to remove, each bound to its own copy of the player.
 */
#include "duels/favorites/PvpUserListWin.h"

#include "duels/PVPController.h"

#include "duels/favorites/AddFavoritePopup.h"
#include "duels/favorites/FavoriteListElem.h"
#include "engine/ui/Templates.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "ui/UiHooks.h"

REGISTER_COMPONENT(PvpUserListWin);

namespace {

constexpr double rowPitch = 115;
/// In rows, from the foot of the explanation to the middle of the first row.
constexpr double firstRowOffset = 0.9;
constexpr double infoHeight = 60;
constexpr double spareHeight = 200;

void challenge(const UserInfo& player)
{
    UiHooks::clickSound();
    PVPController::ChallengeWhithUserWithCheck(player);
}

} // namespace

void PvpUserListWin::setFriendsList()
{
    isFavorites = true;
    users = favoritesWorker().getFavorites();
    fillUserListGUI();
}

void PvpUserListWin::fillUserListGUI()
{
    removeRows();
    for (const UserInfo& user : users) {
        const auto row =
            Templates::instantiate<FavoriteListElem>("Prefabs/pvp/favoriteClickedTableElem", scroll.content());
        row->setUserInfo(user, std::bind_front(challenge, user), std::bind_front(RemoveFromFavorites, user));
        // Worked out before the row is added, so the size is the row's index: the first row lands
        // at -0.9 * 115 - 60 = -163.5 and the second at -278.5.
        row->node().setAnchoredPosition(
            {0, (double(favoriteListElems.size()) + firstRowOffset) * -rowPitch - infoHeight});
        favoriteListElems.push_back(row);
    }
    // `all_of` holds for an empty list too, so this shows both without favourites and with the bot
    // alone.
    emptyState.setActive(
        std::ranges::all_of(users, [](const UserInfo& user) { return user.serverId == UserInfo::BotServerId; }));
    scroll.setContentHeight((double(users.size()) + firstRowOffset) * rowPitch + spareHeight);
    ServerConnector::getDontReadedChatSenders(
        guard([this](const std::vector<int>& senders, WWWError) { markUnread(senders); }));
}

void PvpUserListWin::RemoveFromFavorites(const UserInfo& ui)
{
    AddFavoritePopup::push()->setUserInfo(ui);
}

void PvpUserListWin::active()
{
    Window::active();
    // The first time, the opener has only just had the list built.
    if (isFavorites && winActiveCount > 1)
        setFriendsList();
}

void PvpUserListWin::removeRows()
{
    // The member is emptied first, so it keeps no reference to a destroyed row and the next fill
    // counts its positions from 0.
    for (const Ref<FavoriteListElem>& row : std::exchange(favoriteListElems, {}))
        row->destroy();
}

void PvpUserListWin::markUnread(const std::vector<int>& senders) const
{
    for (const Ref<FavoriteListElem>& row : favoriteListElems) {
        if (std::ranges::count(senders, row->getUserId()) > 0)
            row->showBadge();
    }
}
