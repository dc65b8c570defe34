#pragma once

#include <QString>

#include <variant>

/// A chat message for the learner.
struct ChatPush {
    int messageId = 0;
    int senderId = 0;
    /// The line for the notice.
    QString title;
    QString message;
};

/// Word that a duel has changed on the server.
struct DuelPush {
    int battleId = 0;
    /// How it changed; may be empty.
    QString type;
};

using PushMessage = std::variant<std::monostate, ChatPush, DuelPush>;

/// Nothing unless the text is an object with a "battleId". Throws a `std::exception` for one with unreadable values.
PushMessage readPushMessage(const QString& text);
