#include "duels/favorites/ChatPartners.h"

#include "app/base/Analytics.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"

void addChatPartnerToFavorites(int serverId)
{
    if (favoritesWorker().isAllreadyInFavorites(serverId))
        return;
    ServerConnector::FindById(QString::number(serverId), [](const std::optional<UserInfo>& player, WWWError error) {
        if (error != WWWError::None || !player || favoritesWorker().isAllreadyInFavorites(player->serverId))
            return;
        Analytics::sendEvent("user_added_to_favorite", {{"from_chat", true}});
        favoritesWorker().addFavorites(*player);
    });
}
