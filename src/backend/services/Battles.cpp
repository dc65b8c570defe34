#include "backend/services/Battles.h"

#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace backend {

using duel::Side;
using duel::State;

/// The columns of a battle that the server acts on.
struct Battles::Battle {
    int id = 0;
    int firstUser = 0;
    int secondUser = 0;
    bool isRating = false;
    State state = State::AwaitingAcceptance;
    std::string fullData;

    int user(Side side) const { return side == Side::First ? firstUser : secondUser; }
};

namespace {

Json recordFrom(const SQLite::Statement& row)
{
    return {
        {"id", row.getColumn("id").getInt()},
        {"client_id", row.getColumn("client_id").getString()},
        {"user_1_id", row.getColumn("user_1").getInt()},
        {"user_2_id", row.getColumn("user_2").getInt()},
        {"is_offline_pvp", row.getColumn("is_rating").getInt() != 0},
        {"quiz_type", row.getColumn("quiz_type").getInt()},
        {"state_type", row.getColumn("state").getInt()},
        {"last_change_time", row.getColumn("last_change").getString()},
        {"full_data", row.getColumn("full_data").getString()},
    };
}

SQLite::Statement rowOfBattle(Database& database, int id)
{
    auto row = database.query("SELECT * FROM battles WHERE id = ?", id);
    if (!row.executeStep())
        throw Refusal(Status::NotFound, "No such battle");
    return row;
}

/// What a duel record holds of its past: each side's moves with the mark of each, and the answers of tower moves.
struct History {
    int moves[2] = {0, 0};
    std::array<int, duel::markedMoves> marks[2] = {};
    Json towerAnswers = Json::array();

    explicit History(const std::string& fullData)
    {
        const Json record = Json::parse(fullData, nullptr, false);
        if (!record.is_object())
            return;
        const auto number = [&](const std::string& key) {
            // Apps read a number written as text too. Whatever a caller writes, the sums below cannot overflow.
            const auto found = record.find(key);
            long long value = 0;
            if (found != record.end() && found->is_string())
                value = std::strtoll(found->get_ref<const std::string&>().c_str(), nullptr, 10);
            else if (found != record.end() && found->is_number_integer())
                value = found->get<long long>();
            else if (found != record.end() && found->is_number())
                value = static_cast<long long>(std::clamp(found->get<double>(), -1e9, 1e9));
            return static_cast<int>(std::clamp(value, -1'000'000'000LL, 1'000'000'000LL));
        };
        for (const int side : {0, 1}) {
            const std::string player = "Player" + std::to_string(side + 1);
            moves[side] = number("turn" + player);
            for (int move = 0; move < duel::markedMoves; ++move)
                marks[side][move] = number("is" + player + "WinTurn" + std::to_string(move));
        }
        if (const auto answers = record.find("offlineAnswers"); answers != record.end() && answers->is_array())
            towerAnswers = *answers;
    }

    /// Whether `next` keeps all of this and adds a move. An attack that waited for its defence may since have been
    /// won or lost; every other mark stands for good. The move that brings a tower down ends the duel and counts no
    /// move, but adds its answers.
    bool isFollowedBy(const History& next, bool endsDuel) const
    {
        const bool addsMove = next.moves[0] + next.moves[1] > moves[0] + moves[1] ||
                              (endsDuel && next.towerAnswers.size() > towerAnswers.size());
        if (!addsMove || next.moves[0] < moves[0] || next.moves[1] < moves[1])
            return false;
        for (const int side : {0, 1}) {
            for (int move = 0; move < duel::markedMoves; ++move) {
                const int mark = marks[side][move], later = next.marks[side][move];
                const bool isResolved = mark == duel::awaitsDefence && (later == duel::won || later == duel::lost);
                if (mark != 0 && later != mark && !isResolved)
                    return false;
            }
        }
        return next.towerAnswers.size() >= towerAnswers.size() &&
               std::equal(towerAnswers.begin(), towerAnswers.end(), next.towerAnswers.begin());
    }
};

/// Profiles are shown with a level and exam stars, which an app reveals only in the battles that it starts.
ProfileChange creatorProgress(const JsonBody& record)
{
    ProfileChange change;
    change.level = record.optionalNumber("player1Lvl");
    change.exams = record.optionalNumber("player1ExamCount");
    return change;
}

} // namespace

Battles::Battles(Router& router, Database& database, RecordRoom& room)
    : _database(database), _room(room), _players(database)
{
    router.add("POST /battles", this, &Battles::create);
    router.add("PUT /battles/{n}", this, &Battles::store);
    router.add("GET /battles/{n}", this, &Battles::find, Router::Kind::ReadOnly);
    router.add("GET /battles/user-id/{n}", this, &Battles::listOfUser, Router::Kind::ReadOnly);
    router.add("DELETE /battles/{n}", this, &Battles::erase);
}

Reply Battles::create(const Request& request)
{
    const JsonBody body(request.body);
    Battle battle = read(body, request);
    const JsonBody record(battle.fullData);
    if (battle.firstUser == battle.secondUser)
        throw Refusal(Status::BadRequest, "A battle needs two players");
    _players.require(battle.firstUser);
    _players.require(battle.secondUser);

    battle.id = _database.insert(
        "INSERT INTO battles (user_1, user_2, is_rating, state, quiz_type, client_id, last_change, full_data, writer,"
        " size) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        battle.firstUser, battle.secondUser, battle.isRating, static_cast<int>(battle.state), body.number("quiz_type"),
        body.text("client_id"), body.text("last_change_time"), battle.fullData, request.caller,
        static_cast<std::int64_t>(battle.fullData.size()));
    _players.update(battle.firstUser, creatorProgress(record));
    settle(battle, record);

    Reply reply = Reply::json({{"id", battle.id}}, Status::Created);
    reply.push = eventFor(Side::Second, battle);
    return reply;
}

Reply Battles::store(const Request& request)
{
    const JsonBody body(request.body);
    const Battle before = load(request.numbers[0]);
    Battle battle = read(body, request, before.id);
    battle.id = before.id;
    const JsonBody record(battle.fullData);
    if (battle.firstUser != before.firstUser || battle.secondUser != before.secondUser ||
        battle.isRating != before.isRating)
        throw Refusal(Status::Conflict, "A battle's players and kind cannot change");

    // The call does not say who sent it, but only the side that was to act can have.
    const auto mover = duel::sideToAct(before.state);
    const bool isRepeat = battle.state == before.state && (!mover || battle.fullData == before.fullData);
    if (isRepeat)
        return Reply::done();
    if (!mover)
        throw Refusal(Status::Conflict, "The battle is over");
    // Both players' devices, and a second device of either, may hold an older copy: storing it would erase moves.
    // Accepting or declining a challenge is no move.
    if (!battle.isRating && before.state != State::AwaitingAcceptance &&
        !History(before.fullData).isFollowedBy(History(battle.fullData), !duel::sideToAct(battle.state)))
        throw Refusal(Status::Conflict, "The battle has moved on since this copy");

    _database.run("UPDATE battles SET state = ?, last_change = ?, full_data = ?, writer = ?, size = ? WHERE id = ?",
                  static_cast<int>(battle.state), body.text("last_change_time"), battle.fullData, request.caller,
                  static_cast<std::int64_t>(battle.fullData.size()), battle.id);
    settle(battle, record);

    Reply reply = Reply::done();
    reply.push = eventFor(duel::opposite(*mover), battle);
    return reply;
}

Reply Battles::find(const Request& request)
{
    return Reply::json(recordFrom(rowOfBattle(_database, request.numbers[0])));
}

Reply Battles::listOfUser(const Request& request)
{
    // The second player of a rating battle only lent a stored result and never played it.
    const std::string ofUser = " FROM battles WHERE user_1 = ?1 OR (user_2 = ?1 AND NOT is_rating)";
    // The records may run to gigabytes, so the reply's room is taken before any of them is read.
    auto recordBytes = _database.query("SELECT coalesce(sum(size), 0)" + ofUser, request.numbers[0]);
    if (recordBytes.executeStep() && request.roomForReply &&
        !request.roomForReply(static_cast<std::size_t>(recordBytes.getColumn(0).getInt64())))
        throw Refusal::busy("The user's duels are more than the budgets hold");
    auto rows = _database.query("SELECT *" + ofUser + " ORDER BY id", request.numbers[0]);
    Json records = Json::array();
    while (rows.executeStep())
        records.push_back(recordFrom(rows));
    return Reply::json(records);
}

Reply Battles::erase(const Request& request)
{
    const Battle battle = load(request.numbers[0]);
    if (battle.state <= State::SecondDefends)
        throw Refusal(Status::Conflict, "The challenge has been accepted");
    _database.run("DELETE FROM battles WHERE id = ?", battle.id);
    return Reply::noContent();
}

Battles::Battle Battles::read(const JsonBody& body, const Request& request, int replacedBattle)
{
    const auto state = static_cast<State>(body.number("state_type"));
    if (state < State::FirstAttacks || state > State::RatingUnanswered)
        throw Refusal(Status::BadRequest, "No such battle state");
    const std::string& fullData = body.text("full_data");
    if (fullData.size() > duel::longestRecord)
        throw Refusal(Status::TooLarge, "The battle's record is longer than any duel makes");
    _room.admit(request.caller, fullData.size(), replacedBattle);
    return {0, body.number("user_1_id"), body.number("user_2_id"), body.flag("is_offline_pvp"), state, fullData};
}

Battles::Battle Battles::load(int id)
{
    const auto row = rowOfBattle(_database, id);
    return {id,
            row.getColumn("user_1").getInt(),
            row.getColumn("user_2").getInt(),
            row.getColumn("is_rating").getInt() != 0,
            static_cast<State>(row.getColumn("state").getInt()),
            row.getColumn("full_data").getString()};
}

/// Runs once for a battle at most, because a battle that is over is never stored again.
void Battles::settle(const Battle& battle, const JsonBody& record)
{
    const auto winner = duel::winner(battle.state);
    if (battle.isRating) {
        if (winner == Side::First)
            _players.overtake(battle.firstUser, battle.secondUser);
    } else if (winner) {
        // The winner gains the points on the board, as after a duel with the bot.
        const int points = record.optionalNumber(winner == Side::First ? "scorePlayer1" : "scorePlayer2").value_or(0);
        _players.addScore(battle.user(*winner), std::clamp(points, 0, duel::highestScore));
    }
}

std::optional<Push> Battles::eventFor(Side side, const Battle& battle)
{
    if (battle.isRating)
        return std::nullopt;
    Json event = {{"battleId", battle.id}};
    if (const char* type = duel::eventType(battle.state, side))
        event["type"] = type;
    return Push{battle.user(side), asciiJson(event)};
}

} // namespace backend
