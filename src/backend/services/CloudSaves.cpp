/*
 * Keeps one save per user in cloud_saves and hands it back as a description or as the bytes
 * themselves. An upload is verified, checked against the user and the room, and only then written.
 * Both reading calls go through rowOfSave, which turns a missing save into a refusal.
 */
#include "backend/services/CloudSaves.h"

#include "backend/Secrets.h"
#include "backend/Text.h"
#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

namespace backend {
namespace {

constexpr const char* isoTime = "yyyy-MM-ddTHH:mm:ssZ";

// The statement comes back already on its row, so callers read columns without stepping. Column
// names cannot be bound as parameters, so `columns` becomes part of the SQL and must be a literal
// from the code.
SQLite::Statement rowOfSave(Database& database, const std::string& columns, int userId)
{
    auto row = database.query("SELECT " + columns + " FROM cloud_saves WHERE user_id = ?", userId);
    if (!row.executeStep())
        throw Refusal(Status::NotFound, "This user has no cloud save");
    return row;
}

} // namespace

CloudSaves::CloudSaves(Router& router, Database& database, SaveRoom& room)
    : _database(database), _room(room), _players(database)
{
    router.add("POST /saves/upload/{n}", this, &CloudSaves::upload, Router::Kind::Upload);
    router.add("GET /saves/meta/{n}", this, &CloudSaves::describe, Router::Kind::ReadOnly);
    router.add("GET /saves/download/{n}", this, &CloudSaves::download);
}

Reply CloudSaves::upload(const Request& request)
{
    const int userId = request.numbers[0];
    const std::string_view save = verifiedUpload(request, md5Hex(request.field("dump")));
    const std::string_view meta = request.field("meta");
    // Without metadata the count stays empty, and describe then leaves "meta" out.
    const auto learnedWords = meta.empty() ? std::nullopt : JsonBody(meta).optionalNumber("LearnedWordsCount");
    _players.require(userId);
    // Asked before REPLACE, so a refused upload leaves the earlier save in place.
    _room.admit(request.caller, userId, save.size(), SaveRoom::Kind::CloudSave);

    // Read once, so that the reply and a later describe give the same time.
    const std::int64_t now = _database.now();
    _database.run("REPLACE INTO cloud_saves (user_id, created, learned_words, bytes, uploader, size)"
                  " VALUES (?, ?, ?, ?, ?, ?)",
                  userId, now, learnedWords, Blob{save}, request.caller, static_cast<std::int64_t>(save.size()));
    return Reply::json({{"id", userId}, {"size", save.size()}, {"created_at", utcText(now, isoTime)}});
}

Reply CloudSaves::describe(const Request& request)
{
    const auto row = rowOfSave(_database, "created, learned_words", request.numbers[0]);
    Json description = {{"created_at", utcText(row.getColumn(0).getInt64(), isoTime)}};
    if (!row.getColumn(1).isNull())
        description["meta"] = {{"LearnedWordsCount", row.getColumn(1).getInt()}};
    return Reply::json(description);
}

Reply CloudSaves::download(const Request& request)
{
    // The temporary statement lives until the whole expression ends, so its column can still be
    // read here.
    return Reply::file(rowOfSave(_database, "bytes", request.numbers[0]).getColumn(0).getString());
}

} // namespace backend
