/*
 * Keeps one row for each user and address in `known_addresses`, dated by its latest `remember`.
 * `isKnown` and `prune` share one limit from opposite sides: a row newer than 90 days counts, and
 * one at or past that age is deleted, so an expired row counts for nothing even before `prune`
 * runs.
 */
#include "backend/store/KnownAddresses.h"

#include "backend/store/Database.h"

namespace backend {
namespace {

constexpr std::chrono::days keptFor{90};

} // namespace

KnownAddresses::KnownAddresses(Database& database) : _database(database) {}

void KnownAddresses::remember(int userId, const std::string& caller)
{
    _database.run("INSERT INTO known_addresses (user_id, address, last_seen) VALUES (?, ?, ?) "
                  "ON CONFLICT (user_id, address) DO UPDATE SET last_seen = excluded.last_seen",
                  userId, caller, _database.now());
    // Trimmed after the insert, so that the new row is counted too: a 21st address removes one
    // row, a repeated address none.
    _database.run("DELETE FROM known_addresses WHERE user_id = ?1 AND address NOT IN "
                  "(SELECT address FROM known_addresses WHERE user_id = ?1 ORDER BY last_seen DESC LIMIT ?2)",
                  userId, perAccount);
}

bool KnownAddresses::isKnown(int userId, const std::string& caller)
{
    return _database
        .number("SELECT 1 FROM known_addresses WHERE user_id = ? AND address = ? AND last_seen > ?", userId, caller,
                _database.ago(keptFor))
        .has_value();
}

void KnownAddresses::forgetAllBut(int userId, const std::string& caller)
{
    _database.run("DELETE FROM known_addresses WHERE user_id = ? AND address != ?", userId, caller);
}

void KnownAddresses::prune()
{
    _database.transact(
        [this] { return _database.run("DELETE FROM known_addresses WHERE last_seen <= ?", _database.ago(keptFor)); });
}

} // namespace backend
