/*
 * Runs the chat operations against the server, which return at once and answer through a callback.
 * GameCall checks the preconditions before anything is sent and turns a failed reply into a
 * WWWError. The two operations that fetch something go through getList, which makes a vector of a
 * JSON array; the two that change something send a JSON body and read no value from the reply.
 */
#include "app/base/QuorvinExtensions.h"
#include "duels/chat/ChatMessageInfo.h"
#include "engine/core/Format.h"
#include "server/game/GameCall.h"
#include "server/http/WireJson.h"
#include "storage/DBBehaviour.h"

#include <nlohmann/json.hpp>

using WireJson::Json;

namespace {

// Elements are turned into items by readItem. When it throws for one element, the whole list is
// given up: deliver ends the call with WrongData instead of passing on a shortened vector.
template <class Item>
void getList(const QString& label, const QString& path, Item (*readItem)(const Json&),
             const std::function<void(const std::vector<Item>&, WWWError)>& del)
{
    const GameCall call(label, path, del);
    if (!call.mayStart())
        return;
    WebLoader::sendRequestGet(call.url(), [call, readItem, del](const WebReply& reply) {
        call.deliver(reply, del, [readItem](const QString& text) {
            const Json elements = WireJson::parse(text);
            if (!elements.is_array())
                throw WrongShape();
            std::vector<Item> items;
            for (const Json& element : elements)
                items.push_back(readItem(element));
            return items;
        });
    });
}

} // namespace

void ServerConnector::sendChatMessage(int enemyId, const QString& message, int battleId, requestResultDel del)
{
    const GameCall call("sendChatMessage", "/chat", std::move(del));
    if (!call.mayStart())
        return;
    const Json body{
        {"sender_id", sw().getServerId()}, {"recipient_id", enemyId}, {"seen", false},
        {"text", message.toStdString()},   {"battle_id", battleId},
    };
    WebLoader::sendRequestPost(call.url(), body, [call](const WebReply& reply) { call.acknowledge(reply); });
}

void ServerConnector::getDontReadedChatSenders(getDontReadedChatSendersDelegate del)
{
    getList("getDontReadedChatSenders", "/chat/unread/" + GameCall::ownId(), WireJson::integer, del);
}

void ServerConnector::setChatMessageViewed(const std::vector<int>& msgIds, requestResultDel del)
{
    const GameCall call("setChatMessageViewed", "/chat/seen", std::move(del));
    if (!call.mayStart())
        return;
    const Json body{{"ids", MyExtentions::CommonUtil::ListToString(msgIds).toStdString()}};
    WebLoader::sendRequestPut(call.url(), body, [call](const WebReply& reply) { call.acknowledge(reply); });
}

void ServerConnector::getChatMessage(int enemyId, int page, getChatDelDelegate del)
{
    // Page 0 or less sends no page parameter. With own id 5, opponent 7 and page 2 the path is
    // /chat/5/7?page=2; with page 0 it is /chat/5/7.
    const QString query = page > 0 ? "?page=" + toText(page) : QString();
    getList("getChatMessage", formatText("/chat/{0}/{1}{2}", GameCall::ownId(), enemyId, query),
            ChatMessageInfo::fromDict, del);
}
