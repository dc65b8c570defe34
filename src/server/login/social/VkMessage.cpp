#include "server/login/social/VkMessage.h"

#include "app/base/QuorvinExtensions.h"
#include "engine/core/Error.h"

using Quorvin::QuorvinExtensions::Substring;

namespace {

constexpr auto userIdAnchor = "&user_id=";
constexpr auto emailAnchor = "&email=";
constexpr auto tokenAnchor = "access_token=";

[[noreturn]] void refuse(const QString& reason, const QString& message)
{
    throw Error(reason + withoutToken(message));
}

int userIdFrom(const QString& text, const QString& reason, const QString& message)
{
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    if (!isNumber)
        refuse(reason, message);
    return id;
}

QString tokenIn(const QString& message)
{
    const qsizetype start = message.indexOf(tokenAnchor);
    if (start < 0)
        return {};
    const qsizetype from = start + QString(tokenAnchor).size();
    const qsizetype end = message.indexOf('&', from);
    return message.mid(from, end < 0 ? -1 : end - from);
}

} // namespace

QString withoutToken(const QString& message)
{
    const QString token = tokenIn(message);
    if (token.isEmpty())
        return message;
    QString shown = message;
    return shown.replace(tokenAnchor + token, tokenAnchor);
}

VkData readVkMessage(const QString& message)
{
    VkData data;
    if (message.contains(emailAnchor)) {
        QString id;
        try {
            id = Substring(message, userIdAnchor, emailAnchor, Qt::CaseSensitive);
        } catch (const Error& missing) {
            refuse(QString(missing.what()) + ": ", message);
        }
        data.vkontakteUserId = userIdFrom(id, "Non-numeric userId 1: ", message);
        data.vkontakteEmail = message.mid(message.lastIndexOf(emailAnchor) + QString(emailAnchor).size());
    } else {
        if (!message.contains(userIdAnchor))
            refuse("No userId: ", message);
        const QString id = message.mid(message.lastIndexOf(userIdAnchor) + QString(userIdAnchor).size());
        data.vkontakteUserId = userIdFrom(id, "Non-numeric userId 2: ", message);
    }
    data.vkontakteAccessToken = tokenIn(message);
    return data;
}
