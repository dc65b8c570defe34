/*
 * Checks the server's boards and places against plain SQL over its own database. makePlayers()
 * drives a server through random sign-ups, renames, moves, battles, deletions and scores, and
 * mirrors in memory how every course should be ordered. expectBoardsAsTheRulesHaveThem() first
 * compares that mirror with the stored rungs, then asks the server for boards and places and
 * compares them with what the SQL rules give. Changes that affect a course's order have to go
 * through moveToEnd() or overtake() as well, or the mirror drifts from the database. The other
 * tests reuse this for a database in an earlier schema and for random opponents.
 */
#include "BackendFixture.h"

#include "backend/services/DuelStates.h"

#include <SQLiteCpp/Database.h>

#include <random>

namespace backend::testing {
namespace {

/// The rules of every board, written as plainly as SQL allows: every player numbered in order, then picked.
/// The server must answer as these do, however it finds the rows.
constexpr const char* boardRule = R"(
WITH board AS (SELECT id, row_number() OVER (ORDER BY %ORDER%) AS place FROM users
               WHERE NOT deleted AND (name <> '' OR id = ?1) AND %FILTER%)
SELECT id, place FROM board WHERE place <= ?2 OR abs(place - (SELECT place FROM board WHERE id = ?1)) <= 5
ORDER BY place)";
// One more than the number of named players ahead; equal scores go to the lower id. With scores
// 10, 10 and 5 for ids 1, 2 and 3, the places are 1, 2 and 3. A player without a name is not
// counted for others but still gets a place.
constexpr const char* duelPlaceRule =
    "SELECT count(*) + 1 FROM users me, users other WHERE me.id = ? AND other.name <> ''"
    " AND (other.score > me.score OR (other.score = me.score AND other.id < me.id))";
// Within a course a lower rung is a better place, and the score plays no part.
constexpr const char* coursePlaceRule = "SELECT count(*) + 1 FROM users me, users other WHERE me.id = ?"
                                        " AND other.name <> '' AND other.course = me.course AND other.rung < me.rung";

constexpr int courses = 3;
// Enough for an asker below the duel board's leaders and their neighbours.
constexpr int players = 64;

/// Every row of every table, in a stable order, as text.
std::map<std::string, std::vector<std::string>> everyRow(const std::filesystem::path& file)
{
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    std::map<std::string, std::vector<std::string>> tables;
    SQLite::Statement names(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (names.executeStep()) {
        const std::string table = names.getColumn(0).getString();
        // Looking the table up creates its entry, so an empty table is listed too and can be
        // compared later.
        std::vector<std::string>& rows = tables[table];
        SQLite::Statement row(database, "SELECT * FROM \"" + table + '"');
        while (row.executeStep()) {
            std::string text;
            for (int column = 0; column < row.getColumnCount(); ++column)
                text += (row.getColumn(column).isNull() ? "null" : row.getColumn(column).getString()) + '|';
            rows.push_back(text);
        }
        // SELECT without ORDER BY promises no order, so sorting keeps two readings comparable.
        std::ranges::sort(rows);
    }
    return tables;
}

std::string withParts(std::string sql, const std::string& order, const std::string& filter)
{
    // 7 and 8 are the lengths of the two markers. If a marker is missing, find() gives npos and
    // replace() throws.
    sql.replace(sql.find("%ORDER%"), 7, order);
    sql.replace(sql.find("%FILTER%"), 8, filter);
    return sql;
}

// The state says that the first user won, so the winner has to be passed as user 1.
Json ratingBattle(int winner, int loser)
{
    return {{"client_id", "abcdefghijkl"},      {"user_1_id", winner}, {"user_2_id", loser},
            {"is_offline_pvp", true},           {"quiz_type", 0},      {"state_type", duel::State::FirstWon},
            {"last_change_time", "2024-03-05"}, {"full_data", "{}"}};
}

class BackendRankings : public BackendFixture {
protected:
    /// Players with many ties of score, some without a name, some deleted, in three courses, some of whom have
    /// overtaken others in rating battles.
    void makePlayers(unsigned seed)
    {
        std::mt19937 random(seed);
        // A plain remainder instead of a standard distribution, whose results differ between
        // libraries: with mt19937 the same seed gives the same players everywhere.
        const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
        for (int player = 1; player <= players; ++player) {
            const std::string name = below(8) == 0 ? "" : at("Player ", player);
            const int course = 1 + below(courses);
            moveToEnd(post("/users", {{"player_name", name}, {"course", course}, {"learned_words", player}}).id(),
                      course);
            letPass(std::chrono::seconds(below(2)));
        }
        for (int step = 0; step < 2 * players; ++step) {
            const int id = 1 + below(players);
            const int other = 1 + below(players);
            const int course = 1 + below(courses);
            // Cases 0 to 3 come up one time in ten each, and a deletion is then tried only one
            // time in four. The other six in ten add 0, 5 or 10 points, which keeps ties of score
            // frequent.
            switch (below(10)) {
            case 0:
                // The mirror follows only what the server accepted, and a player sent to the
                // course they are already in keeps their place.
                if (put(at("/users/", id), {{"course", course}}).status == 200 && _courseOf[id] != course)
                    moveToEnd(id, course);
                break;
            case 1: put(at("/users/", id), {{"player_name", below(3) == 0 ? "" : "Renamed"}}); break;
            case 2:
                if (post("/battles", ratingBattle(id, other)).status == 201)
                    overtake(id, other);
                break;
            case 3:
                // A deleted player is expected at the end of course 1, whichever course they were
                // in.
                if (below(4) == 0 && call("DELETE", at("/users/", id)).status == 200)
                    moveToEnd(id, 1);
                break;
            default: post(at(at("/users/increase-score/", id) + "/score/", 5 * below(3)));
            }
            letPass(std::chrono::seconds(below(2)));
        }
    }

    /// A player who enters a course, or comes back deleted, starts in its last place.
    void moveToEnd(int id, int course)
    {
        // Must come before _courseOf changes, as it needs the old course. For a new id that is 0,
        // which leaves an empty course 0 in the mirror; the check then expects no stored player
        // there.
        std::erase(_courseOrder[_courseOf[id]], id);
        _courseOf[id] = course;
        _courseOrder[course].push_back(id);
    }

    /// The winner of a rating battle takes the loser's place in their course, and those between move down.
    void overtake(int winner, int loser)
    {
        // In the order 4, 7, 2, 9, a win of 9 over 7 gives 4, 9, 7, 2. Nothing moves if the winner
        // already stands higher, if both are the same player, or if the loser is in another
        // course, where find() gives the end.
        std::vector<int>& order = _courseOrder[_courseOf[winner]];
        const auto loserAt = std::ranges::find(order, loser);
        const auto winnerAt = std::ranges::find(order, winner);
        if (loserAt < winnerAt)
            std::rotate(loserAt, winnerAt, winnerAt + 1);
    }

    std::vector<std::pair<int, int>> placesBy(const std::string& sql, int asker, int leaders, int course = 0)
    {
        SQLite::Statement rows(database(), sql);
        rows.bind(1, asker);
        rows.bind(2, leaders);
        // The duel board has no third parameter, and binding one that the statement lacks would
        // throw.
        if (course != 0)
            rows.bind(3, course);
        std::vector<std::pair<int, int>> places;
        while (rows.executeStep())
            places.emplace_back(rows.getColumn(0).getInt(), rows.getColumn(1).getInt());
        return places;
    }

    // Takes the first column of the first row, so the query has to yield one; a count does even
    // when nothing matches.
    int placeBy(const std::string& sql, int id)
    {
        SQLite::Statement row(database(), sql);
        row.bind(1, id);
        row.executeStep();
        return row.getColumn(0).getInt();
    }

    /// What the server shows of each player, with `place` as "rating".
    Json expectedBoard(const std::vector<std::pair<int, int>>& places)
    {
        Json board = Json::array();
        for (const auto& [id, place] : places) {
            if (!_profiles.contains(id))
                _profiles[id] = get(at("/users/", id)).json();
            board.push_back(_profiles[id]);
            // The profile's own "rating" is the duel place, so it is replaced by the place on this
            // board.
            board.back()["rating"] = place;
        }
        return board;
    }

    SQLite::Database& database()
    {
        if (!_database)
            _database.emplace((options.dataDir / "server.db3").string(), SQLite::OPEN_READONLY);
        return *_database;
    }

    void expectBoardsAsTheRulesHaveThem()
    {
        // With 50 leaders and an asker in place 60, the rule picks places 1 to 50 and 55 to 65, as
        // far as they exist. An asker who is not on the board has no place to measure from, so
        // only the leaders remain.
        const std::string duelBoard = withParts(boardRule, "score DESC, id", "TRUE");
        const std::string courseBoard = withParts(boardRule, "rung", "course = ?3");
        // Profiles carry scores and names, so those cached by an earlier check may be stale.
        _profiles.clear();
        for (const auto& [course, order] : _courseOrder) {
            SQLite::Statement ids(database(), "SELECT id FROM users WHERE course = ? ORDER BY rung");
            ids.bind(1, course);
            std::vector<int> stored;
            while (ids.executeStep())
                stored.push_back(ids.getColumn(0).getInt());
            EXPECT_EQ(stored, order) << "course " << course;
        }
        // Goes one past the players made, which is an unknown id unless the test has added another
        // player. The course loop likewise ends with a course that nobody is in.
        for (int asker = 1; asker <= players + 1; ++asker) {
            SCOPED_TRACE(at("asker ", asker));
            EXPECT_EQ(get(at("/users/online-enemies-list/", asker)).json(),
                      expectedBoard(placesBy(duelBoard, asker, 50)));
            for (int course = 1; course <= courses + 1; ++course) {
                SCOPED_TRACE(at("course ", course));
                // The asker's own course shows 3 leaders besides the neighbours, any other course
                // its first 20.
                const bool isOwn =
                    placeBy("SELECT count(*) FROM users WHERE id = ?1 AND course = " + std::to_string(course), asker) ==
                    1;
                EXPECT_EQ(get(at(at("/users/offline-enemies-list/", asker) + "/course/", course)).json(),
                          expectedBoard(placesBy(courseBoard, asker, isOwn ? 3 : 20, course)));
            }
            const Answer places = get(at("/users/", asker) + "?fields=online_rating,offline_rating");
            if (placeBy("SELECT count(*) FROM users WHERE id = ? AND NOT deleted", asker) == 0) {
                EXPECT_TRUE(isRefused(places, 404));
                continue;
            }
            EXPECT_EQ(places.json(), (Json{{"online_rating", placeBy(duelPlaceRule, asker)},
                                           {"offline_rating", placeBy(coursePlaceRule, asker)}}));
            EXPECT_EQ(get(at("/users/", asker)).json().at("rating"), placeBy(duelPlaceRule, asker));
        }
    }

private:
    std::optional<SQLite::Database> _database;
    std::map<int, Json> _profiles;
    /// Who stands in each course, everyone in order, named or not.
    std::map<int, std::vector<int>> _courseOrder;
    std::map<int, int> _courseOf;
};

TEST_F(BackendRankings, EveryBoardAndPlaceFollowsTheRulesThroughTiesAndChanges)
{
    makePlayers(1);
    expectBoardsAsTheRulesHaveThem();
}

TEST_F(BackendRankings, AServerOfTheEarlierSchemaKeepsEveryRowAndPlacesItsPlayers)
{
    makePlayers(4);
    moveToEnd(post("/users/register-by-email", {{"email", "ana@example.org"}, {"password", "otter12"}}).id(), 1);
    // These calls give further tables some rows, so that the comparison at the end has something
    // to lose.
    put("/users/generate-email-recovery-code", {{"email", "ana@example.org"}});
    chat(1, 2, "Привет");
    uploadSave(3, "save", 12);
    uploadTransfer(4, "transfer");
    post("/battles", ratingBattle(5, 6));
    // The server is stopped so that the file can be changed directly.
    server.reset();
    const std::filesystem::path file = options.dataDir / "server.db3";
    withoutBoardCounts(file);
    {
        // Players written straight into the table, as a busy server would hold them.
        SQLite::Database older(file.string(), SQLite::OPEN_READWRITE);
        // Adds 600 players, 200 to a course, with scores of 0, 5, 10 and 15, so ties are long.
        older.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
                   " INSERT INTO users (name, score, course, rung, last_seen)"
                   " SELECT 'Straight ' || i, i % 4 * 5, 1 + i % 3, 1000 + i, 1709647629 + i % 7 FROM n");
        // Rungs from 1000 up mark the players just added. This holds only while the players made
        // through the server stay below 1000.
        SQLite::Statement straight(older, "SELECT id, course FROM users WHERE rung >= 1000 ORDER BY rung");
        while (straight.executeStep())
            moveToEnd(straight.getColumn(0).getInt(), straight.getColumn(1).getInt());
    }
    const auto before = everyRow(file);

    restart();
    expectBoardsAsTheRulesHaveThem();
    server.reset();
    const auto after = everyRow(file);
    // Only tables that existed before are compared, so the restart may add new ones. Equal rows
    // also show that asking for boards changed nothing in them.
    for (const auto& [table, rows] : before)
        EXPECT_EQ(after.at(table), rows) << table;
    EXPECT_GT(after.at("duel_counts").size(), 0u);
}

TEST_F(BackendRankings, ARandomOpponentIsANamedPlayerAmongThoseSeenLast)
{
    makePlayers(3);
    for (int asker = 1; asker <= players; asker += 7) {
        const Answer opponent = get(at("/users/online-random-enemy/", asker));
        ASSERT_EQ(opponent.status, 200);
        const int id = opponent.json().at("id");
        EXPECT_NE(id, asker);
        EXPECT_NE(opponent.json().at("player_name"), "");
        // Ties of the twentieth may be taken either way.
        EXPECT_GE(placeBy("SELECT last_seen FROM users WHERE id = ?", id),
                  placeBy("SELECT last_seen FROM users WHERE name <> '' AND id <> ?1 ORDER BY last_seen DESC"
                          " LIMIT 1 OFFSET 19",
                          asker));
    }
}

} // namespace
} // namespace backend::testing
