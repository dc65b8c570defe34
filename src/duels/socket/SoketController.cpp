/*
 * Keeps one TCP connection to the push server and acts on what comes over it. Once connected, it
 * sends the user's id; the bytes received are then cut into messages and sorted into duel news and
 * chat. Duel news only names a duel, which is then fetched from the server, while chat messages
 * pass through a queue to the one listener. A lost connection, a message that stops halfway and an
 * oversized one all end in reconnect, which tries again after a short pause.
 */
#include "duels/socket/SoketController.h"

#include "app/base/Utils.h"
#include "duels/PVPController.h"
#include "duels/chat/ChatMessageInfo.h"
#include "duels/favorites/ChatPartners.h"
#include "duels/matchmaking/ServerMessagePopup.h"
#include "duels/model/ChallengesInfo.h"
#include "engine/core/Log.h"
#include "platform/net/TcpClient.h"
#include "server/game/ServerConnector.h"
#include "server/http/ServerEndpoint.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TopInfoPopup.h"

namespace {

// Seconds.
constexpr double retryPause = 0.6;
// Counted from the latest bytes, since each arrival starts the wait anew.
constexpr double restOfMessageTimeout = 5;
constexpr double chatNoticeTime = 5;

struct DuelNotice {
    const char* type;
    const char* titleKey;
    const char* textKey;
};

constexpr std::array duelNotices{
    DuelNotice{"waiting_4_accept", "str_pvp_message_waite_accept_title", "str_pvp_message_waite_accept"},
    DuelNotice{"your_turn", "str_pvp_message_title", "str_pvp_message_enemy_make_step"},
    DuelNotice{"you_lose", "str_pvp_lose", "str_pvp_message_lose"},
    DuelNotice{"you_win", "str_pvp_win", "str_pvp_message_win"},
};

// Tells the player of a change, unless its type is not in the table, as an empty one is not, or
// the duel has already been viewed.
void showNotice(const DuelPush& event, const ChallengesInfo& duel)
{
    const auto notice = std::ranges::find(duelNotices, event.type, [](const DuelNotice& n) { return QString(n.type); });
    if (notice == duelNotices.end() || challengeWorker().isChellengeViewed(duel.id))
        return;
    ServerMessagePopup::push(event.battleId, localize(notice->titleKey), localize(notice->textKey, duel.enemyName()),
                             ServMessType::PVPEvent, 0);
}

/// A text that the server had to cut ends in an ellipsis; so may a whole one, which then costs a look for nothing.
bool mayBeCut(const ChatPush& chat)
{
    return chat.message.endsWith(u'…');
}

ChatPush take(std::deque<ChatPush>& chats)
{
    ChatPush first = std::move(chats.front());
    chats.pop_front();
    return first;
}

void refreshDuel(const DuelPush& event)
{
    // The event is captured by value, because the reply comes after the caller's message is gone.
    ServerConnector::GetBattleData(event.battleId, [event](const std::optional<ChallengesInfo>& duel, WWWError error) {
        if (error != WWWError::None || !duel)
            return;
        // Stored before the window and the notice are dealt with, so that they come after the new
        // record is in place.
        PVPController::instance().AddChallenge(*duel);
        WinManager::instance().ActiveCurrent();
        showNotice(event, *duel);
    });
}

} // namespace

SoketController::SoketController() = default;
SoketController::~SoketController() = default;

int SoketController::socketPort()
{
    return ServerEndpoint::instance().pushPort();
}

// May be called repeatedly: for the same user with a client in place it does nothing, and during
// the pause before a retry it connects at once.
void SoketController::Connect()
{
    const int serverId = sw().getServerId();
    // A connection that was announced for another account would bring that account's messages.
    if (std::exchange(cashedServerId, serverId) != serverId)
        closeConnection();
    if (serverId >= 1 && !tcp_Client)
        connecting();
}

void SoketController::Disconnect()
{
    if (tcp_Client)
        Log::info("==================== disconnecting ================");
    // Also stops the timer, so no attempt that was already planned brings the connection back.
    closeConnection();
    _mayHaveMissedPushes = false;
}

void SoketController::addChatListner(const Owner* owner, chatMessageReseved listener)
{
    chatListner = owner->guard(std::move(listener));
    // Kept only to be compared in removeChatListner and never dereferenced, so it may outlive the
    // window.
    _listenerOwner = owner;
}

void SoketController::removeChatListner(const Owner* owner)
{
    if (owner == _listenerOwner)
        chatListner = nullptr;
}

void SoketController::executeMessage(const QString& text)
{
    PushMessage message;
    try {
        // If this throws, message still holds its empty alternative and neither branch below runs.
        message = readPushMessage(text);
    } catch (const std::exception& error) {
        Log::error("SocketController | dropped an unreadable message: {0}", error);
    }
    if (const auto* chat = std::get_if<ChatPush>(&message))
        deliver(*chat);
    else if (const auto* event = std::get_if<DuelPush>(&message))
        refreshDuel(*event);
}

void SoketController::connecting()
{
    // Drops the old client, a pending timer and half a message, so there is at most one
    // connection.
    closeConnection();
    tcp_Client = std::make_unique<TcpClient>(ServerEndpoint::instance().pushHost(), socketPort(),
                                             TcpClient::Listener{
                                                 .connected = guard(&SoketController::announce),
                                                 .received = guard(&SoketController::receive),
                                                 .closed = guard([this](const QString&) { reconnect(); }),
                                             });
}

void SoketController::announce()
{
    Log::info("tcp_Client.Connected 1");
    // Tells the server whose messages to send, so it must go out on every new connection.
    SendData(QString::number(cashedServerId));
    // The server keeps nothing for an app that is away.
    if (std::exchange(_mayHaveMissedPushes, false))
        PVPController::instance().UpdateChallenges();
}

void SoketController::receive(const QByteArray& bytes)
{
    // The finished messages are held in a local list, so they are still acted on below even if
    // reconnect resets the framer.
    const QByteArrayList messages = _framer.feed(bytes);
    _timer.stop();
    // After a message without an end, only a new connection is sure to start at the beginning of one.
    if (_framer.hasOverflowed()) {
        Log::error("SocketController | dropped an oversized message");
        reconnect();
    } else if (_framer.isInsideMessage()) {
        _timer = callAfter(restOfMessageTimeout, [this] { reconnect(); });
    }
    for (const QByteArray& message : messages) {
        // Latin-1 turns each byte into one character. Chat texts lose nothing by it, as they
        // travel in Base64 and are read as UTF-8 only after decoding.
        const QString text = QString::fromLatin1(message);
        Log::info("SocketController | serverMessage: {0}", text);
        Log::contain([&] { executeMessage(text); });
    }
}

void SoketController::reconnect()
{
    closeConnection();
    _mayHaveMissedPushes = true;
    // Set after closeConnection, which would stop it.
    _timer = callAfter(retryPause, [this] { connecting(); });
}

// The framer is reset along with the client, or the rest of an old message would be joined to the
// start of a new connection. Waiting chat messages are kept.
void SoketController::closeConnection()
{
    _timer.stop();
    tcp_Client.reset();
    _framer = {};
}

void SoketController::SendData(const QString& text)
{
    // Needs a live client; announce calls it only once the connection stands.
    tcp_Client->write(text.toLatin1());
}

void SoketController::deliver(const ChatPush& chat)
{
    addChatPartnerToFavorites(chat.senderId);
    _chats.push_back(chat);
    // A length of 1 means that the queue was empty. Otherwise a request for a whole text is under
    // way, and its reply will hand over this message too.
    if (_chats.size() == 1)
        handOverChats();
    if (WinManager::instance().canShowServerMessage(ServMessType::Chat))
        TopInfoPopup::push(chat.title, chatNoticeTime);
}

// Hands over messages up to the first that may be cut, then waits for its whole text. With A, a
// cut B and C in the queue, A goes at once, and C only after B's reply.
void SoketController::handOverChats()
{
    while (!_chats.empty() && !mayBeCut(_chats.front()))
        handOver(take(_chats));
    if (_chats.empty())
        return;
    // The server cuts a text that does not fit a push; the history has all of it. What comes meanwhile waits, so that
    // the messages stay in their order.
    const ChatPush& cut = _chats.front();
    // The cut message stays at the front during the request, so that deliver sees a queue in use
    // and starts no second one.
    ServerConnector::getChatMessage(
        cut.senderId, 0, guard([this](const std::vector<ChatMessageInfo>& page, WWWError error) {
            // Still the message that was asked about, since new ones join at the back.
            ChatPush chat = take(_chats);
            const auto stored = std::ranges::find(page, chat.messageId, &ChatMessageInfo::id);
            if (error == WWWError::None && stored != page.end()) {
                chat.message = stored->text;
            } else {
                // Left unseen, so that the conversation shows it whole when it is next opened.
                Log::info("SocketController | the whole text of message {0} cannot be had", chat.messageId);
                chat.messageId = 0;
            }
            // Reached on failure too, then with the cut text, so one failed request does not hold
            // up the rest.
            handOver(chat);
            handOverChats();
        }));
}

void SoketController::handOver(const ChatPush& chat)
{
    // A copy, since the listener may give up the slot.
    if (const chatMessageReseved listener = chatListner)
        listener(chat.message, Utils::localTime(), chat.senderId, chat.messageId);
}
