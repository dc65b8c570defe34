#pragma once

#include "duels/socket/MessageFramer.h"
#include "duels/socket/PushMessage.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"

#include <deque>

class TcpClient;

using chatMessageReseved = std::function<void(const QString& message, DateTime localTime, int senderId, int id)>;

/// The game server's channel back to the app: one TCP connection, kept up while the app has focus and a server user,
/// over which word of duel moves and chat messages arrives. It lives wholly on the main thread.
class SoketController : public Owner, public Shared<SoketController> {
public:
    SoketController();
    ~SoketController() override;

    static int socketPort();

    void Init() { Connect(); }
    /// Connects as the stored server user, if there is one, and keeps reconnecting until `Disconnect`.
    void Connect();
    void Disconnect();

    /// Gives the one slot for live chat messages to a window. The listener is called only while `owner` lives.
    void addChatListner(const Owner* owner, chatMessageReseved listener);
    /// Empties the slot unless another has taken it since: a window goes inactive only after its successor is active.
    void removeChatListner(const Owner* owner);

    /// Acts on one whole message.
    void executeMessage(const QString& text);

private:
    void connecting();
    void announce();
    void receive(const QByteArray& bytes);
    void reconnect();
    void closeConnection();
    void SendData(const QString& text);
    void deliver(const ChatPush& chat);
    void handOverChats();
    void handOver(const ChatPush& chat);

    std::unique_ptr<TcpClient> tcp_Client;
    int cashedServerId = -1;
    chatMessageReseved chatListner;
    const Owner* _listenerOwner = nullptr;
    MessageFramer _framer;
    /// The pause before the next attempt, or the wait for the rest of a message.
    RoutineHandle _timer;
    bool _mayHaveMissedPushes = false;
    /// Chat messages in the order they came, the first of them perhaps waiting for its whole text.
    std::deque<ChatPush> _chats;
};
