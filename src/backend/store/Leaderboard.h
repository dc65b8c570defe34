#pragma once

#include "backend/api/Reply.h"

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Database;

/// One board: every named player in order of duel score, or those of one course in order of their rungs. A board
/// is read through an index in its order, and a place is counted from the counts that the tables of
/// `Leaderboard::tables` keep of each stretch of a board, so that no call walks the players before the one it
/// asks about.
class Leaderboard {
public:
    static Leaderboard duels(Database& database);
    static Leaderboard ofCourse(Database& database, int course);

    /// The place of the user among the named players, as the user would stand were they named. The user must exist.
    int placeOf(int id);
    /// The first `leaders` and the asker's neighbours, in order of place. The asker stands on the board, named or
    /// not, when the board is theirs and they are not deleted.
    Json around(int askerId, int leaders);

    /// The indexes in each board's order, the tables of counts and the triggers that keep them.
    static std::string tables();
    /// Fills the tables of counts from the users that the database holds, once `tables` has made them.
    static std::string countExisting();

private:
    enum class Kind { Duels, Course };
    struct Standing;

    Leaderboard(Database& database, Kind kind, int course);
    std::optional<Standing> standingOf(int id);
    int playersAhead(const Standing& standing);
    /// Up to `count` named players right after the standing, or right before it, nearest first.
    SQLite::Statement next(const Standing& standing, bool before, int count, bool sameMajor);

    Database& _database;
    Kind _kind;
    int _course;
    /// The named players of this board, as SQL.
    std::string _members;
};

/// A row of `users` as apps read a player, with `place` as "rating".
Json playerFrom(const SQLite::Statement& row, int place);

} // namespace backend
