/*
 * Keeps the `users` table through SQL and leaves the counting of places to `Leaderboard`, whose
 * triggers follow the changes made here. The order within a course rests on `rung`: a new, erased
 * or transferred user goes to the last one, and `overtake` shifts a stretch to make room for a
 * winner.
 */
#include "backend/store/Players.h"

#include "backend/api/Refusal.h"
#include "backend/store/Database.h"
#include "backend/store/Leaderboard.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace backend {
namespace {

constexpr int duelLeaders = 50;
constexpr int courseLeaders = 3;
constexpr int leadersOfForeignCourse = 20;
/// A random opponent is one of the players seen last, who are the likeliest to answer.
constexpr int opponentCandidates = 20;

Refusal noSuchUser()
{
    return {Status::NotFound, "No such user"};
}

} // namespace

int Players::create()
{
    const int id = _database.insert("INSERT INTO users (last_seen) VALUES (?)", _database.now());
    moveToLastRung(id);
    return id;
}

void Players::markSeen(int id)
{
    // The number of changed rows shows whether the id exists, deleted or not.
    if (_database.run("UPDATE users SET deleted = 0, last_seen = ? WHERE id = ?", _database.now(), id) == 0)
        throw noSuchUser();
}

void Players::update(int id, const ProfileChange& change)
{
    // Compared before the UPDATE below, which overwrites the old course. A learner who changes
    // course starts behind everyone there.
    if (change.course && change.course != _database.number("SELECT course FROM users WHERE id = ?", id))
        moveToLastRung(id);
    // A value left out is bound as NULL, so `ifnull` keeps the old one. An empty text is a value:
    // an empty name takes the user off the boards.
    _database.run("UPDATE users SET name = ifnull(?, name), avatar = ifnull(?, avatar), rank = ifnull(?, rank),"
                  " halo = ifnull(?, halo), level = ifnull(?, level), exams = ifnull(?, exams),"
                  " learned_words = ifnull(?, learned_words), course = ifnull(?, course),"
                  " record_type = ifnull(?, record_type), record_answers = ifnull(?, record_answers) WHERE id = ?",
                  change.name, change.avatar, change.rank, change.halo, change.level, change.exams, change.learnedWords,
                  change.course, change.recordType, change.recordAnswers, id);
}

void Players::erase(int id)
{
    // Every table's rows follow their user out; only the bare id comes back.
    _database.run("DELETE FROM users WHERE id = ?", id);
    // The bare row is what `markSeen` later revives; without it the id would be refused.
    _database.run("INSERT INTO users (id, deleted) VALUES (?, 1)", id);
    moveToLastRung(id);
}

bool Players::exists(int id)
{
    return _database.number("SELECT 1 FROM users WHERE id = ? AND NOT deleted", id).has_value();
}

void Players::require(int id)
{
    if (!exists(id))
        throw noSuchUser();
}

std::string Players::nameOf(int id)
{
    auto row = _database.query("SELECT name FROM users WHERE id = ?", id);
    return row.executeStep() ? row.getColumn(0).getString() : "";
}

Json Players::profile(int id)
{
    auto row = _database.query("SELECT * FROM users WHERE id = ? AND NOT deleted", id);
    if (!row.executeStep())
        throw noSuchUser();
    return playerFrom(row, duelPlace(id));
}

std::optional<int> Players::randomOpponent(int askerId)
{
    // The inner query picks the 20 seen last, the outer one draws among them. With no other named
    // player the result is empty.
    return _database.number("SELECT id FROM (SELECT id FROM users WHERE name <> '' AND id <> ?"
                            " ORDER BY last_seen DESC LIMIT ?) ORDER BY random() LIMIT 1",
                            askerId, opponentCandidates);
}

void Players::addScore(int id, int points)
{
    // The cap keeps scores within 32 bits, on which the leaderboard's ordering number relies.
    _database.run("UPDATE users SET score = min(score + ?, ?) WHERE id = ?", points, std::numeric_limits<int>::max(),
                  id);
}

void Players::overtake(int winnerId, int loserId)
{
    // Finds nothing when the loser is already behind, in another course or the same user as the
    // winner.
    const auto rung =
        _database.number("SELECT loser.rung FROM users winner, users loser WHERE winner.id = ?"
                         " AND loser.id = ? AND loser.course = winner.course AND loser.rung < winner.rung",
                         winnerId, loserId);
    if (!rung)
        return;
    // Rungs are compared within a course only, so the others of the stretch need not move.
    _database.run("UPDATE users SET rung = rung + 1 WHERE course = (SELECT course FROM users WHERE id = ?2)"
                  " AND rung >= ?1 AND rung < (SELECT rung FROM users WHERE id = ?2)",
                  *rung, winnerId);
    // With the winner on rung 9 and the loser on 4, the course's rungs 4 to 8 have moved to 5 to
    // 9, and the winner now takes 4. This comes last because the stretch is bounded by the
    // winner's old rung.
    _database.run("UPDATE users SET rung = ? WHERE id = ?", *rung, winnerId);
}

int Players::duelPlace(int id)
{
    return Leaderboard::duels(_database).placeOf(id);
}

int Players::coursePlace(int id)
{
    return Leaderboard::ofCourse(_database, _database.number("SELECT course FROM users WHERE id = ?", id).value_or(0))
        .placeOf(id);
}

Json Players::duelLeaderboard(int askerId)
{
    return Leaderboard::duels(_database).around(askerId, duelLeaders);
}

Json Players::courseLeaderboard(int askerId, int course)
{
    // An asker from another course gets no neighbours, so more leaders are listed instead.
    const bool isOwnCourse = _database.number("SELECT course FROM users WHERE id = ?", askerId) == course;
    return Leaderboard::ofCourse(_database, course)
        .around(askerId, isOwnCourse ? courseLeaders : leadersOfForeignCourse);
}

void Players::moveToLastRung(int id)
{
    // The maximum is taken over all courses, so the new rung is behind everyone in whichever
    // course the user joins. Gaps do not matter, as only the order counts.
    _database.run("UPDATE users SET rung = (SELECT max(rung) + 1 FROM users) WHERE id = ?", id);
}

} // namespace backend
