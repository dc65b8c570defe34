/*
 * Sorts one JSON text by its keys into a chat message, word of a duel or nothing.
 */
#include "duels/socket/PushMessage.h"

#include "engine/core/Error.h"
#include "server/http/WireJson.h"

#include <nlohmann/json.hpp>

namespace {

QString base64Text(const WireJson::Json& value)
{
    // Decoding is strict, so a damaged text throws instead of coming out garbled.
    const auto bytes = QByteArray::fromBase64Encoding(QByteArray::fromStdString(value.get<std::string>()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw Error("A text is not Base64");
    return QString::fromUtf8(*bytes);
}

} // namespace

PushMessage readPushMessage(const QString& text)
{
    const WireJson::Json message = WireJson::parse(text);
    if (!message.contains("battleId"))
        return {};
    const int battleId = WireJson::integer(message.at("battleId"));
    // Both ids are needed for a chat message; with either missing, the text counts as word of a
    // duel.
    if (!message.contains("messageId") || !message.contains("senderId"))
        return DuelPush{battleId, WireJson::textOrEmpty(message, "type")};
    // A missing title or message throws here.
    return ChatPush{WireJson::integer(message.at("messageId")), WireJson::integer(message.at("senderId")),
                    base64Text(message.at("title")), base64Text(message.at("message"))};
}
