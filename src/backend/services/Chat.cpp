/*
 * Takes chat messages, stores them in the messages table and serves them back page by page.
 * Handlers check the request before they write, and send also attaches a push for the recipient to
 * its reply. The unread state lives in the seen column, which unreadSenders reads and markSeen
 * sets. Since conversation and markSeen build on the same query, they agree on which messages the
 * latest page holds.
 */
#include "backend/services/Chat.h"

#include "backend/Text.h"
#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

#include <sstream>

namespace backend {
namespace {

constexpr std::size_t longestMessage = 8 * 1024;
constexpr std::int64_t messagesPerPage = 100;
constexpr std::size_t longestPush = 1024;
constexpr std::size_t longestTitle = 90;

// Numbered parameters let each user id be bound once and used twice. The condition covers both
// directions, so the order of the two ids makes no difference.
const std::string conversationNewestFirst =
    "FROM messages WHERE (sender = ?1 AND recipient = ?2) OR (sender = ?2 AND recipient = ?1) ORDER BY id DESC";

/// A push must fit one read of an app, so a very long text is cut here. The history has all of it.
std::string pushOf(int messageId, int senderId, int battleId, const std::string& senderName, const std::string& text)
{
    const std::string title = senderName.empty() ? text : senderName + ": " + text;
    Json push = {{"battleId", battleId},
                 {"messageId", messageId},
                 {"senderId", senderId},
                 {"title", base64(shortened(title, longestTitle))},
                 {"message", ""}};
    // Measured while the message is still empty, so the rest of the push, title included, is
    // already paid for. Base64 needs no escaping in JSON, so the text adds just its encoded
    // length.
    const std::size_t roomInBase64 = longestPush - asciiJson(push).size();
    // Base64 turns 3 bytes into 4 characters, and dividing first rounds down to whole groups: with
    // 803 characters left, 803 / 4 * 3 gives 600 bytes, which take up 800.
    push["message"] = base64(shortened(text, roomInBase64 / 4 * 3));
    return asciiJson(push);
}

} // namespace

Chat::Chat(Router& router, Database& database, RecordRoom& room) : _database(database), _room(room), _players(database)
{
    router.add("POST /chat", this, &Chat::send);
    router.add("GET /chat/unread/{n}", this, &Chat::unreadSenders, Router::Kind::ReadOnly);
    router.add("PUT /chat/seen", this, &Chat::markSeen);
    router.add("GET /chat/{n}/{n}", this, &Chat::conversation);
}

Reply Chat::send(const Request& request)
{
    const JsonBody body(request.body);
    const int sender = body.number("sender_id");
    const int recipient = body.number("recipient_id");
    // Goes into the push only, as 0 when the app names no battle; the stored message does not keep
    // it.
    const int battleId = body.optionalNumber("battle_id").value_or(0);
    const std::string& text = body.text("text");
    if (text.size() > longestMessage)
        throw Refusal(Status::TooLarge, "The message is too long");
    _players.markSeen(sender);
    _players.require(recipient);
    _room.admit(request.caller, text.size());

    const int id = _database.insert(
        "INSERT INTO messages (sender, recipient, created, text, writer, size) VALUES (?, ?, ?, ?, ?, ?)", sender,
        recipient, _database.now(), text, request.caller, static_cast<std::int64_t>(text.size()));
    Reply reply = Reply::json({{"id", id}}, Status::Created);
    reply.push = Push{recipient, pushOf(id, sender, battleId, _players.nameOf(sender), text)};
    return reply;
}

Reply Chat::unreadSenders(const Request& request)
{
    auto rows = _database.query("SELECT DISTINCT sender FROM messages WHERE recipient = ? AND NOT seen ORDER BY sender",
                                request.numbers[0]);
    Json senders = Json::array();
    while (rows.executeStep())
        senders.push_back(rows.getColumn(0).getInt());
    return Reply::json(senders);
}

Reply Chat::markSeen(const Request& request)
{
    std::istringstream ids(JsonBody(request.body).text("ids"));
    // std::ws skips blanks before a number. At the end of the text it leaves getline nothing to
    // read, so an empty list or a trailing comma simply ends the loop.
    for (std::string item; std::getline(ids >> std::ws, item, ',');) {
        const auto id = parseDecimal(item);
        if (!id)
            throw Refusal(Status::BadRequest, "\"ids\" must be numbers joined by commas");
        // An id that is unknown, already seen or listed twice finds no row and is skipped. The row
        // also gives the direction, so the other user's unread messages stay unread. With messages
        // 1 to 250 in the conversation, OFFSET 100 lands on 150, and unread ones up to there are
        // marked along with the id itself. With 100 or fewer the subquery yields NULL, and the id
        // alone is marked.
        auto message = _database.query("SELECT sender, recipient FROM messages WHERE id = ? AND NOT seen", *id);
        if (!message.executeStep())
            continue;
        // Apps load the latest page only. What lies before it counts as seen too, or its badge would never go.
        _database.run("UPDATE messages SET seen = 1 WHERE sender = ?1 AND recipient = ?2 AND NOT seen AND (id = ?3"
                      " OR id <= (SELECT id " +
                          conversationNewestFirst + " LIMIT 1 OFFSET ?4))",
                      message.getColumn(0).getInt(), message.getColumn(1).getInt(), *id, messagesPerPage);
    }
    return Reply::done();
}

Reply Chat::conversation(const Request& request)
{
    const std::string_view pageText = request.field("page");
    const auto page = pageText.empty() ? 0 : parseDecimal(pageText);
    if (!page)
        throw Refusal(Status::BadRequest, "\"page\" must be a number");
    // The inner query picks the page counting from the newest message, and the outer one puts it
    // in reading order. Page 1 skips 100 and so holds the 101st to 200th newest; a page past the
    // end is an empty array.
    auto rows =
        _database.query("SELECT * FROM (SELECT * " + conversationNewestFirst + " LIMIT ?3 OFFSET ?4) ORDER BY id",
                        request.numbers[0], request.numbers[1], messagesPerPage, *page * messagesPerPage);
    Json messages = Json::array();
    while (rows.executeStep()) {
        messages.push_back({
            {"id", rows.getColumn("id").getInt()},
            {"sender_id", rows.getColumn("sender").getInt()},
            {"recipient_id", rows.getColumn("recipient").getInt()},
            {"timestamp", utcText(rows.getColumn("created").getInt64(), "yyyy-MM-dd HH:mm:ss")},
            {"seen", rows.getColumn("seen").getInt() != 0},
            {"text", rows.getColumn("text").getString()},
        });
    }
    return Reply::json(messages);
}

} // namespace backend
