/*
 * Makes a chat partner a favourite by way of a server look-up, whose reply supplies the profile to
 * store.
 */
#include "duels/favorites/ChatPartners.h"

#include "app/base/Analytics.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"

void addChatPartnerToFavorites(int serverId)
{
    if (favoritesWorker().isAllreadyInFavorites(serverId))
        return;
    // The favourites are checked again in the reply, as they can change while it is under way: two
    // messages sent quickly may start two look-ups, and the second must not add the player again.
    // The id is captured by value because the function has returned by then.
    ServerConnector::FindById(QString::number(serverId),
                              [serverId](const std::optional<UserInfo>& player, WWWError error) {
                                  // A reply about nobody in particular would make a nameless favourite.
                                  if (error != WWWError::None || !player || player->serverId != serverId ||
                                      favoritesWorker().isAllreadyInFavorites(serverId))
                                      return;
                                  Analytics::sendEvent("user_added_to_favorite", {{"from_chat", true}});
                                  tryStoring([&] { favoritesWorker().addFavorites(*player); });
                              });
}
