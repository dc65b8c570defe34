/*
 * Fills one chat row in two stages: at once from the stored player, and later from the server's
 * reply. setUserInfo draws the player and asks for the messages; the reply goes through
 * showLatestOf, which sets both the preview and the `lastChange` that the window sorts by. The two
 * buttons act on the `userInfo` kept by setUserInfo.
 */
#include "vocabulary/dialogs/list/ChatDialogsItem.h"

#include "duels/PVPController.h"
#include "duels/chat/Chat.h"
#include "duels/favorites/PlayerLook.h"
#include "duels/matchmaking/PlayerFinded.h"
#include "duels/model/ChallengesInfo.h"
#include "engine/core/Format.h"
#include "server/game/ServerConnector.h"
#include "ui/UiHooks.h"

REGISTER_COMPONENT(ChatDialogsItem);

namespace {

QString recordAgainst(const UserInfo& player)
{
    // A duel still being played is left out, and whatever is not a win goes into the second
    // number: 3 wins and 2 others give "3/2".
    int wins = 0;
    int others = 0;
    for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
        if (duel->isWithPlayer(player) && !duel->isCurrent())
            ++(duel->isWin() ? wins : others);
    }
    return formatText("{0}/{1}", wins, others);
}

} // namespace

void ChatDialogsItem::setUserInfo(const UserInfo& player)
{
    userInfo = player;
    additionInfo.setText(recordAgainst(player));
    showAvatar(avatar, player.userAvatar, player.OreolId);
    userName.setText(player.playerName);
    chatRedCircle.setActive(false);
    ServerConnector::getChatMessage(player.serverId, 0,
                                    guard([this](const std::vector<ChatMessageInfo>& messages, WWWError error) {
                                        if (error == WWWError::None)
                                            showLatestOf(messages);
                                    }));
}

void ChatDialogsItem::showLatestOf(const std::vector<ChatMessageInfo>& messages)
{
    // The messages may come in any order, as `lastChange` only moves forward here: times 5, 9 and
    // 7 leave the text of 9.
    for (const ChatMessageInfo& message : messages) {
        if (message.sender_id == userInfo.serverId && message.timestamp > lastChange) {
            lastChange = message.timestamp;
            userInfoLabel.setText(message.text);
        }
    }
}

void ChatDialogsItem::chatClicked()
{
    UiHooks::clickSound();
    chatRedCircle.setActive(false);
    Chat::open(userInfo.serverId, userInfo.playerName, 0);
}

void ChatDialogsItem::pvpClicked()
{
    UiHooks::clickSound();
    PlayerFinded::push()->setUserInfo(userInfo);
}
