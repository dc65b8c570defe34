/*
 * Greets a duel's opponent in the chat. The opener pushes the pop-up, then hands it the player
 * and, through `setChallengeId`, the duel; both are read when the greeting is sent. Sending closes
 * the pop-up, adds the player to the favourites, posts the message and opens the chat once the
 * server has taken it.
 */
#include "duels/favorites/SendMessageOfferPopup.h"

#include "home/profile/ProfileWin.h"

#include "app/base/Analytics.h"
#include "duels/chat/Chat.h"
#include "duels/favorites/PlayerLook.h"
#include "learning/tutorial/TutorialController.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/BehindLoader.h"

REGISTER_COMPONENT(SendMessageOfferPopup);

Ref<SendMessageOfferPopup> SendMessageOfferPopup::push()
{
    return WinManager::pushPopup<SendMessageOfferPopup>("Prefabs/Popups/SendMessageOfferPopup");
}

void SendMessageOfferPopup::setUserInfo(const UserInfo& user)
{
    ui = user;
    playerName.setText(ui.playerName);
    showAvatar(playerIcon, ui.userAvatar, ui.OreolId);
    ProfileWin::createStars(ui.examCount, starAnchor);
    // A duel does not say when its players were last seen.
    lastVisitTime.setText("-");
    // The dash stays when the lookup fails or finds nobody.
    ServerConnector::FindById(QString::number(ui.serverId),
                              guard([this](const std::optional<UserInfo>& player, WWWError error) {
                                  if (error == WWWError::None && player)
                                      lastVisitTime.setText(player->lastUpTime.toString("d.M.yyyy"));
                              }));
}

void SendMessageOfferPopup::active()
{
    Popup::active();
    // Runs while the stored step is 0 or lower; a step recorded above that keeps the hint from
    // coming back.
    if (tw().getStep(TutorialSiries::SendMessage) <= 0)
        TutorialController::ShowTutorialState(TutorialSiries::SendMessage, 1, this);
}

void SendMessageOfferPopup::sendHelloClikced()
{
    close();
    Analytics::sendEvent("user_added_to_favorite", {{"from_chat", true}, {"for_say_hello", true}});
    // The greeting goes also when the favourite finds no room.
    tryStoring([&] { favoritesWorker().addFavorites(ui); });
    // The callback holds copies of the player and the duel's id instead of `this`, because the
    // pop-up has already been closed when the reply comes.
    ServerConnector::sendChatMessage(ui.serverId, localize("str_hi"), chId,
                                     behindLoader([opponent = ui, battleId = chId](WWWError error) {
                                         if (error == WWWError::None)
                                             Chat::open(opponent.serverId, opponent.playerName, battleId);
                                     }));
}
