#pragma once

#include "duels/chat/ChatMessageInfo.h"
#include "ui/Window.h"

class ChatMessageCell;

/// The conversation with one player: its latest page, and from then on whatever either side writes.
class Chat : public Window {
public:
    /// `battleId` is the duel that the conversation starts from, or 0.
    static Ref<Chat> open(int enemyId, const QString& enemyName, int battleId);
    void setEnemy(int id, const QString& enemyName, int duelId);

    void active() override;
    void disactive() override;
    bool allowsServerMessage(ServMessType type) const override { return type != ServMessType::Chat; }

    void sendClicked() { EndEdit(messageInput.text()); }
    void EndEdit(const QString& text);
    void sendMessage(const QString& text);
    void messageRecived(const QString& message, DateTime localTime, int senderId, int id);

    Ref<ChatMessageCell> addMessageToWin(const QString& message, DateTime time, int senderId, bool seen);
    void mesagesReposition();

private:
    void Start() override;
    void showHistory(std::vector<ChatMessageInfo> page);
    void takeBack(const Ref<ChatMessageCell>& cell, const QString& text);
    /// Puts the bubble with its top that far down, and yields where the next one goes.
    double place(const ChatMessageCell& cell, double top) const;

    Button backButton{this, "backButton", &Chat::backClicked};
    Button sendButton{this, "sendButton", &Chat::sendClicked};
    ScrollView scroll{this, "messages"};
    Label title{this, "title"};
    InputField messageInput{this, "messageInput"};
    Node emptyState{this, "emptyState"};
    int battleId = -1;
    int enemyId = 0;
    /// Oldest first.
    std::vector<Ref<ChatMessageCell>> cells;
    bool _historyShown = false;
    /// Live messages that overtook the history, which may hold them too.
    std::vector<ChatMessageInfo> _early;
};
