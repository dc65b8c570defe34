#pragma once

#include "engine/core/DateTime.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

/// One chat message as the server stores it.
struct ChatMessageInfo {
    int id = 0;
    int sender_id = 0;
    int recipient_id = 0;
    /// When the server stored it, in UTC.
    DateTime timestamp;
    /// Whether the addressee has seen it.
    bool seen = false;
    QString text;

    /// Throws a `std::exception` when a key is missing or unreadable.
    static ChatMessageInfo fromDict(const nlohmann::ordered_json& dictionary);
};
