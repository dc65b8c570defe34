/*
 * Ranks named players with the help of counts that SQL triggers keep for stretches of an ordering
 * number: `playersAhead` adds up the stretches before a standing to get its place. `around` joins
 * that place with rows read in board order and gathers them in a map by place, where leaders and
 * neighbours that overlap meet on the same key. The ordering number of duels is built both in C++
 * and in SQL, and the two must agree. `tables` has to run before `countExisting`; after that the
 * triggers follow the changes to `users`.
 */
#include "backend/store/Leaderboard.h"

#include "backend/store/Database.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>

namespace backend {
namespace {

constexpr int neighboursEachWay = 5;

// A place is counted by the digits of a number that grows down the board, 8 bits each, from the lowest up. For
// each digit above the lowest, a table holds how many named players share each run of higher digits; players that
// differ from the asker first at the lowest digit are counted in the index. So a place takes at most 255 entries
// of the index and 255 counts at each of the 7 higher digits, however many players there are.
constexpr int digitBits = 8;
// The mask of one digit, 255. Its complement gives the start of the stretch of 256 in which a
// number lies: 70000 becomes 69888.
constexpr std::int64_t lowestDigits = (std::int64_t{1} << digitBits) - 1;
// With the lowest digit these make 8 digits of 8 bits, enough for a whole 64-bit number.
constexpr int countedDigits = 7;
// The levels as rows, in a column that SQLite names `column1`. They must run from 1 to
// `countedDigits`: `playersAhead` asks for each of these levels, and one without rows would add 0.
constexpr const char* countedLevels = "(VALUES (1), (2), (3), (4), (5), (6), (7))";

/// The duel board's order, higher scores first and then lower ids, as one number. Scores and ids are 32-bit.
std::int64_t duelKey(std::int64_t score, std::int64_t id)
{
    // The id fills the low 31 bits, so it decides only between equal scores. With id 5, the score
    // 2147483647 gives 5 and the score 2147483646 gives 2147483653, which is further down the
    // board. `score` is 64 bits wide, so neither the subtraction nor the shift overflows for
    // 32-bit scores.
    return ((std::numeric_limits<std::int32_t>::max() - score) << 31) + id;
}

std::string duelKeyOf(const std::string& row)
{
    // The same number as `duelKey`, for SQL. If one changes, the other must too, and the stored
    // counts have to be built anew.
    return "((2147483647 - " + row + ".score) << 31) + " + row + ".id";
}

/// What keeps one table of counts: its columns before `level`, their values in `row`, and the order's number.
struct Counted {
    // The two group texts are either empty or end in a comma, so that they can stand right before
    // the next column.
    std::string table, groupColumns, groupValues, key;
};

Counted duelCounts(const std::string& row)
{
    return {"duel_counts", "", "", duelKeyOf(row)};
}

Counted courseCounts(const std::string& row)
{
    return {"course_counts", "course, ", row + ".course, ", row + ".rung"};
}

std::string countIn(const Counted& counted, const std::string& row)
{
    // Adds the player to one bucket on each level, the number shifted right by 8 bits per level,
    // and makes the bucket when it is the first there. The WHERE leaves out unnamed players, and
    // also keeps SQLite from reading ON CONFLICT as the start of a join condition.
    return "INSERT INTO " + counted.table + " (" + counted.groupColumns + "level, bucket, players) SELECT " +
           counted.groupValues + "column1, (" + counted.key + ") >> (" + std::to_string(digitBits) +
           " * column1), 1 FROM " + countedLevels + " WHERE " + row +
           ".name <> '' ON CONFLICT DO UPDATE SET players = players + 1;\n";
}

std::string countOut(const Counted& counted, const std::string& row)
{
    const std::string buckets = " WHERE (" + counted.groupColumns + "level, bucket) IN (SELECT " + counted.groupValues +
                                "column1, (" + counted.key + ") >> (" + std::to_string(digitBits) +
                                " * column1) FROM " + countedLevels + ")";
    // Takes the player out of the buckets that `countIn` chose, so the row must have the values
    // with which it was counted. Buckets that reach 0 are deleted, which keeps the tables to
    // stretches that hold somebody. For an unnamed row the UPDATE changes nothing.
    return "UPDATE " + counted.table + " SET players = players - 1" + buckets + " AND " + row + ".name <> '';\n" +
           "DELETE FROM " + counted.table + buckets + " AND players = 0;\n";
}

std::string countExistingIn(const std::string& table, const std::string& groupColumns, const std::string& key)
{
    // Level 1 is counted from the users themselves. The INSERT names no columns, so the SELECT
    // must follow the column order of the table: the group, level, bucket, players.
    std::string sql = "INSERT INTO " + table + " SELECT " + groupColumns + "1, (" + key + ") >> " +
                      std::to_string(digitBits) + ", count(*) FROM users WHERE name <> '' GROUP BY " + groupColumns +
                      "(" + key + ") >> " + std::to_string(digitBits) + ";\n";
    // Each higher level is summed from the one below, not from the users again, so the levels must
    // be filled in rising order. A player at 70000 is in bucket 273 on level 1 and, as 273 >> 8,
    // in bucket 1 on level 2.
    for (int level = 2; level <= countedDigits; ++level) {
        sql += "INSERT INTO " + table + " SELECT " + groupColumns + std::to_string(level) + ", bucket >> " +
               std::to_string(digitBits) + ", sum(players) FROM " + table +
               " WHERE level = " + std::to_string(level - 1) + " GROUP BY " + groupColumns + "bucket >> " +
               std::to_string(digitBits) + ";\n";
    }
    return sql;
}

Json listed(std::map<int, Json>& board)
{
    Json players = Json::array();
    // The map is sorted by place, so the array is too. The players are moved out, which leaves the
    // map of no further use.
    for (auto& [place, player] : board)
        players.push_back(std::move(player));
    return players;
}

} // namespace

struct Leaderboard::Standing {
    int id = 0;
    bool isNamed = false;
    bool isDeleted = false;
    int course = 0;
    std::int64_t score = 0;
    std::int64_t rung = 0;
};

Leaderboard Leaderboard::duels(Database& database)
{
    return {database, Kind::Duels, 0};
}

Leaderboard Leaderboard::ofCourse(Database& database, int course)
{
    return {database, Kind::Course, course};
}

Leaderboard::Leaderboard(Database& database, Kind kind, int course)
    : _database(database),
      _kind(kind),
      _course(course),
      _members(kind == Kind::Duels ? "name <> '' AND NOT deleted"
                                   : "name <> '' AND NOT deleted AND course = " + std::to_string(course))
{
}

int Leaderboard::placeOf(int id)
{
    const auto standing = standingOf(id);
    // The count takes in only those strictly ahead, so users never count themselves, and whoever
    // has nobody ahead gets 1. An id without a row also gets 1.
    return standing ? playersAhead(*standing) + 1 : 1;
}

Json Leaderboard::around(int askerId, int leaders)
{
    auto asker = standingOf(askerId);
    // An asker who does not belong on this board is treated like none at all: the answer is then
    // the leaders alone.
    if (asker && (asker->isDeleted || (_kind == Kind::Course && asker->course != _course)))
        asker.reset();
    const int askerPlace = asker ? playersAhead(*asker) + 1 : 0;
    std::map<int, Json> board;
    const auto add = [&board](const SQLite::Statement& row, int place) {
        board.emplace(place, playerFrom(row, place));
    };

    // Spelled as in the indexes of `tables`, since SQLite uses an index on an expression only for
    // a query with that same expression.
    const std::string major = _kind == Kind::Duels ? "-score" : "rung";
    auto first =
        _database.query("SELECT * FROM users WHERE " + _members + " ORDER BY " + major + ", id LIMIT ?", leaders);
    for (int index = 1; first.executeStep(); ++index) {
        // An asker without a name stands among the others without pushing anyone off the board.
        const int place = asker && !asker->isNamed && index >= askerPlace ? index + 1 : index;
        // With 3 leaders and an unnamed asker at place 2, the rows 1, 2 and 3 get the places 1, 3
        // and 4. Place 2 is left for the asker, and place 4 is left to the search for neighbours.
        if (place <= leaders)
            add(first, place);
    }
    if (!asker)
        return listed(board);

    auto askerRow = _database.query("SELECT * FROM users WHERE id = ?", askerId);
    askerRow.executeStep();
    // Replaces the row that a named asker may already have among the leaders. The query above
    // selects by id alone, so it finds unnamed askers too.
    board.insert_or_assign(askerPlace, playerFrom(askerRow, askerPlace));
    for (const bool before : {true, false}) {
        int distance = 0;
        // Players with the same score or rung are nearer than all others, so they come first, and
        // the second query fills up what is left. If 2 are found with the same score, it asks for
        // 3 more. `add` keeps a place that is already filled, so neighbours who are also leaders
        // appear once.
        for (const bool sameMajor : {true, false}) {
            auto rows = next(*asker, before, neighboursEachWay - distance, sameMajor);
            while (distance < neighboursEachWay && rows.executeStep())
                add(rows, before ? askerPlace - ++distance : askerPlace + ++distance);
        }
    }
    return listed(board);
}

std::optional<Leaderboard::Standing> Leaderboard::standingOf(int id)
{
    // Unnamed and deleted users get a standing as well; `around` and `placeOf` decide what to make
    // of it.
    auto row = _database.query("SELECT name, deleted, course, score, rung FROM users WHERE id = ?", id);
    if (!row.executeStep())
        return std::nullopt;
    return Standing{
        .id = id,
        .isNamed = !row.getColumn("name").getString().empty(),
        .isDeleted = row.getColumn("deleted").getInt() != 0,
        .course = row.getColumn("course").getInt(),
        .score = row.getColumn("score").getInt64(),
        .rung = row.getColumn("rung").getInt64(),
    };
}

int Leaderboard::playersAhead(const Standing& standing)
{
    const bool isDuel = _kind == Kind::Duels;
    // A course's number is the rung alone, without the id to break ties, so places there rely on
    // rungs being distinct within a course.
    const std::int64_t key = isDuel ? duelKey(standing.score, standing.id) : standing.rung;
    // Counts those who share all higher digits with the standing. For duels that means the same
    // score and the same id above its low 8 bits, as the score begins at bit 31. For rung 70000
    // these are the rungs 69888 to 69999.
    int ahead = isDuel ? *_database.number("SELECT count(*) FROM users WHERE name <> '' AND -score = ? AND id >= ?"
                                           " AND id < ?",
                                           -standing.score, standing.id & ~lowestDigits, standing.id)
                       : *_database.number("SELECT count(*) FROM users WHERE name <> '' AND course = ? AND rung >= ?"
                                           " AND rung < ?",
                                           _course, key & ~lowestDigits, key);
    const std::string counts =
        isDuel ? "SELECT sum(players) FROM duel_counts WHERE level = ?"
               : "SELECT sum(players) FROM course_counts WHERE course = " + std::to_string(_course) + " AND level = ?";
    for (int level = 1; level <= countedDigits; ++level) {
        // Adds the buckets before the standing's own that share its higher digits. For rung 70000,
        // level 1 has bucket 273 and adds 256 to 272, the rungs 65536 to 69887; level 2 has bucket
        // 1 and adds bucket 0, the rungs up to 65535. From level 3 on the digit is 0, so nothing
        // lies before it and the query is spared.
        const std::int64_t bucket = key >> (digitBits * level);
        if ((bucket & lowestDigits) != 0)
            ahead += _database.number(counts + " AND bucket >= ? AND bucket < ?", level, bucket & ~lowestDigits, bucket)
                         .value_or(0);
    }
    return ahead;
}

SQLite::Statement Leaderboard::next(const Standing& standing, bool before, int count, bool sameMajor)
{
    const bool isDuel = _kind == Kind::Duels;
    const std::string major = isDuel ? "-score" : "rung";
    const std::int64_t value = isDuel ? -standing.score : standing.rung;
    const char* comparison = before ? "<" : ">";
    const char* direction = before ? " DESC" : "";
    // The second text has no ?2 but still numbers its limit ?3, so the same three values can be
    // bound to either. For `before` the order is reversed, so that LIMIT keeps the nearest players
    // and not the first of the board.
    const std::string sql = sameMajor ? "SELECT * FROM users WHERE " + _members + " AND " + major + " = ?1 AND id " +
                                            comparison + " ?2 ORDER BY id" + direction + " LIMIT ?3"
                                      : "SELECT * FROM users WHERE " + _members + " AND " + major + ' ' + comparison +
                                            " ?1 ORDER BY " + major + direction + ", id" + direction + " LIMIT ?3";
    return _database.query(sql, value, standing.id, count);
}

std::string Leaderboard::tables()
{
    const Counted newDuel = duelCounts("NEW"), oldDuel = duelCounts("OLD");
    const Counted newCourse = courseCounts("NEW"), oldCourse = courseCounts("OLD");
    // Only gaining or losing a name matters to the counts, not a change from one name to another.
    // `Players::update` writes every column even when its value stays, so the WHEN conditions
    // spare the recount. The id is part of the duel number but is not watched, so it must not be
    // changed in place.
    const std::string namingChanged = "(OLD.name <> '') IS NOT (NEW.name <> '')";
    return "CREATE INDEX users_by_duel_place ON users (-score, id) WHERE name <> '';\n"
           "CREATE INDEX users_by_course_place ON users (course, rung) WHERE name <> '';\n"
           "CREATE INDEX users_by_last_seen ON users (last_seen) WHERE name <> '';\n"
           // For the last rung, and for the stretch that an overtaking winner moves down.
           "CREATE INDEX users_by_rung ON users (rung);\n"
           "CREATE TABLE duel_counts (level INTEGER NOT NULL, bucket INTEGER NOT NULL, players INTEGER NOT NULL,"
           " PRIMARY KEY (level, bucket)) WITHOUT ROWID;\n"
           "CREATE TABLE course_counts (course INTEGER NOT NULL, level INTEGER NOT NULL, bucket INTEGER NOT NULL,"
           " players INTEGER NOT NULL, PRIMARY KEY (course, level, bucket)) WITHOUT ROWID;\n"
           "CREATE TRIGGER users_counted AFTER INSERT ON users BEGIN\n" +
           countIn(newDuel, "NEW") + countIn(newCourse, "NEW") +
           "END;\n"
           "CREATE TRIGGER users_uncounted AFTER DELETE ON users BEGIN\n" +
           countOut(oldDuel, "OLD") + countOut(oldCourse, "OLD") +
           "END;\n"
           "CREATE TRIGGER users_recounted_for_duels AFTER UPDATE OF name, score ON users WHEN " +
           namingChanged + " OR OLD.score IS NOT NEW.score BEGIN\n" + countOut(oldDuel, "OLD") +
           countIn(newDuel, "NEW") +
           "END;\n"
           "CREATE TRIGGER users_recounted_for_courses AFTER UPDATE OF name, course, rung ON users WHEN " +
           namingChanged + " OR OLD.course IS NOT NEW.course OR OLD.rung IS NOT NEW.rung BEGIN\n" +
           countOut(oldCourse, "OLD") + countIn(newCourse, "NEW") + "END;\n";
}

std::string Leaderboard::countExisting()
{
    // Expects empty tables of counts, as its plain inserts would clash with buckets that are
    // already there.
    return countExistingIn("duel_counts", "", duelKeyOf("users")) +
           countExistingIn("course_counts", "course, ", "users.rung");
}

Json playerFrom(const SQLite::Statement& row, int place)
{
    // Filled in key by key: an initializer list would copy every value once more, on each of a board's rows.
    Json player = Json::object();
    // Columns are read by name, so the row must come from a query that selects all of them.
    const auto number = [&](const char* key, const char* column) { player[key] = row.getColumn(column).getInt(); };
    const auto text = [&](const char* key, const char* column) { player[key] = row.getColumn(column).getString(); };
    number("id", "id");
    text("player_name", "name");
    text("user_avatar", "avatar");
    text("RankId", "rank");
    number("halo_id", "halo");
    number("level", "level");
    number("examCount", "exams");
    number("learned_words", "learned_words");
    number("Course", "course");
    number("rating_pvp_type", "record_type");
    number("pvp_right_answers_count", "record_answers");
    number("score", "score");
    player["rating"] = place;
    // `last_seen` is in seconds and apps get milliseconds: 1700000000 becomes 1700000000000.
    player["lastUpTime"] =
        std::chrono::milliseconds(std::chrono::seconds(row.getColumn("last_seen").getInt64())).count();
    return player;
}

} // namespace backend
