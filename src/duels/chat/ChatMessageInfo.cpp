/*
 * Turns the server's JSON for one chat message into a ChatMessageInfo, or throws, so that a caller
 * does not get a half-filled message.
 */
#include "duels/chat/ChatMessageInfo.h"

#include "app/base/Constants.h"
#include "engine/core/Error.h"
#include "server/http/WireJson.h"
#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

ChatMessageInfo ChatMessageInfo::fromDict(const nlohmann::ordered_json& dictionary)
{
    const auto timestamp =
        DateTime::parse(JsonValue::toString(dictionary.at("timestamp")), Quorvin::Constants::DATE_TIME_FORMAT);
    // Without a time the message could not be put in order in the chat, so it is refused instead
    // of getting a default.
    if (!timestamp)
        throw Error("The message's timestamp is not a date and time");
    // Accepts a boolean or a number: true and 1 both mean seen, false and 0 not seen.
    const auto& seen = dictionary.at("seen");
    return {
        .id = WireJson::integer(dictionary.at("id")),
        .sender_id = WireJson::integer(dictionary.at("sender_id")),
        .recipient_id = WireJson::integer(dictionary.at("recipient_id")),
        .timestamp = *timestamp,
        .seen = seen.is_boolean() ? seen.get<bool>() : WireJson::integer(seen) != 0,
        .text = JsonValue::textForm(dictionary.at("text")),
    };
}
