/*
 * Stores each report together with the size of its request, then trims the table from the oldest
 * end, so the table bounds itself without a timer.
 */
#include "backend/services/Reports.h"

#include "backend/api/JsonBody.h"
#include "backend/store/Database.h"

namespace backend {
namespace {

constexpr int reportsKept = 2000;

} // namespace

Reports::Reports(Router& router, Database& database, int bytesKept)
    : _database(database), _players(database), _bytesKept(bytesKept)
{
    router.add("POST /logs", this, &Reports::add);
}

Reply Reports::add(const Request& request)
{
    const JsonBody body(request.body, JsonBody::reportLimit);
    // Missing details become empty texts, so an app that knows little about itself can still
    // report.
    const auto text = [&body](const char* key) { return body.optionalText(key).value_or(""); };
    _database.run("INSERT INTO reports (user_id, size, created, client_version, platform, user_name, user_save, data)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  _players.ifExists(body.optionalNumber("user_id").value_or(0)), static_cast<int>(request.body.size()),
                  _database.now(), text("client_version"), text("platform"), text("user_name"), text("user_save"),
                  body.text("data"));
    // Adds up sizes from the newest report back. With room for 100 bytes and sizes 60, 30 and 20,
    // the sums are 60, 90 and 110, so the third goes.
    _database.run("DELETE FROM reports WHERE id IN (SELECT id FROM (SELECT id, sum(size) OVER newer AS bytes,"
                  " count(*) OVER newer AS number FROM reports WINDOW newer AS (ORDER BY id DESC))"
                  " WHERE bytes > ? OR number > ?)",
                  _bytesKept, reportsKept);
    return Reply::done();
}

} // namespace backend
