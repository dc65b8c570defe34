/*
 * Fills the leaderboard of duel scores when the window starts. The server's reply decides whether
 * the empty state shows, and a coroutine then sorts the users by place and adds their rows a few
 * per frame.
 */
#include "duels/rating/PvpRaiting.h"

#include "duels/rating/RaitingElement.h"
#include "duels/rating/RatingLayout.h"
#include "engine/core/Log.h"
#include "server/game/ServerConnector.h"
#include "ui/popups/BehindLoader.h"

REGISTER_COMPONENT(PvpRaiting);

namespace {

constexpr double listMargin = 16;
constexpr int rowsPerFrame = 6;

} // namespace

void PvpRaiting::Start()
{
    Window::Start();
    ServerConnector::GetOnlinePvpRaiting(behindLoader(guard([this](const std::vector<UserInfo>& users, WWWError error) {
        emptyState.setActive(error == WWWError::None && users.empty());
        startRoutine(showRows(users));
    })));
}

// Takes the list by value because the coroutine outlives the callback that lent it.
Routine PvpRaiting::showRows(std::vector<UserInfo> users)
{
    std::ranges::stable_sort(users, {}, &UserInfo::raitingOnlinePvpPos);
    Log::info("user {0}", users.size());
    scroll.setContentHeight(double(users.size()) * RatingLayout::rowPitch + 2 * listMargin);
    for (int shown = 0; const UserInfo& user : users) {
        const Ref<RaitingElement> row = RaitingElement::create(scroll.content());
        row->setUserInfoForOnlineRaiting(user);
        // Row 0 sits at -71, row 1 at -181.
        row->node().setAnchoredPosition({0, (shown + 0.5) * -RatingLayout::rowPitch - listMargin});
        if (++shown % rowsPerFrame == 0)
            co_await nextFrame();
    }
}
