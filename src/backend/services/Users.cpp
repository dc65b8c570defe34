/*
 * Answers the calls about players: creating, updating and erasing them, finding opponents, and
 * reading leaderboards. The handlers do little more than check the request and pass it to Players,
 * which does the work on the stored data. Profiles from create and update go through the same
 * readProfile, so both accept the same keys and cut texts alike. The one state kept here is the
 * count of players created by each address.
 */
#include "backend/services/Users.h"

#include "backend/Text.h"
#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/services/DuelStates.h"
#include "backend/store/Database.h"

namespace backend {
namespace {

constexpr std::size_t longestProfileText = 200;
// Players that one address may create: every app makes one on its first start, a classroom's all at once.
constexpr int playersPerAddress = 100;
constexpr std::chrono::hours creationPeriod{1};

/// Takes what other players get to see. The rest, the push token included, has no use here and is not kept.
ProfileChange readProfile(const Request& request)
{
    const JsonBody body(request.body);
    // A key that is absent stays nullopt, while an empty text is passed on as an empty text, so a
    // change can tell "not sent" from "cleared". Text that is too long is cut, not refused.
    const auto text = [&body](const char* key) {
        return body.has(key) ? std::optional(shortened(body.text(key), longestProfileText)) : std::nullopt;
    };
    ProfileChange change;
    change.name = text("player_name");
    change.avatar = text("user_avatar");
    change.rank = text("rank_id");
    change.halo = body.optionalNumber("halo_id");
    change.course = body.optionalNumber("course");
    change.learnedWords = body.optionalNumber("learned_words");
    change.recordType = body.optionalNumber("rating_pvp_type");
    change.recordAnswers = body.optionalNumber("pvp_right_answers_count");
    return change;
}

} // namespace

Users::Users(Router& router, Database& database)
    : _database(database), _players(database), _createdByAddress(playersPerAddress, creationPeriod)
{
    router.add("POST /users", this, &Users::create);
    router.add("POST /users/log-in/{n}", this, &Users::logIn);
    router.add("PUT /users/{n}", this, &Users::update);
    // The handlers marked ReadOnly here write nothing. One that starts to write, if only by
    // calling markSeen, must lose the mark.
    router.add("GET /users/{n}", this, &Users::find, Router::Kind::ReadOnly);
    router.add("DELETE /users/{n}", this, &Users::erase);
    router.add("GET /users/online-random-enemy/{n}", this, &Users::randomOpponent, Router::Kind::ReadOnly);
    router.add("GET /users/online-enemies-list/{n}", this, &Users::duelLeaderboard, Router::Kind::ReadOnly);
    router.add("GET /users/offline-enemies-list/{n}/course/{n}", this, &Users::courseLeaderboard,
               Router::Kind::ReadOnly);
    router.add("POST /users/increase-score/{n}/score/{n}", this, &Users::increaseScore);
}

Reply Users::create(const Request& request)
{
    // Read before the throttle is asked, so a body that cannot be read does not use up one of the
    // address's 100 places in the hour.
    const ProfileChange profile = readProfile(request);
    if (const auto wait = _createdByAddress.take(request.caller, _database.now()))
        throw Refusal::tooSoon("Too many players were created from this address; try again later", *wait);
    // The player starts out blank and gets its profile by the same path as a later update.
    const int id = _players.create();
    _players.update(id, profile);
    return Reply::json({{"id", id}}, Status::Created);
}

Reply Users::logIn(const Request& request)
{
    _players.markSeen(request.numbers[0]);
    return Reply::done();
}

Reply Users::update(const Request& request)
{
    const int id = request.numbers[0];
    _players.markSeen(id);
    _players.update(id, readProfile(request));
    return Reply::done();
}

Reply Users::find(const Request& request)
{
    const int id = request.numbers[0];
    // Any text in "fields" asks for the two places instead of the profile; what it says is not
    // looked at.
    if (request.field("fields").empty())
        return Reply::json(_players.profile(id));
    // Checked first, so that an id without a player is refused and not given a place.
    _players.require(id);
    return Reply::json({{"online_rating", _players.duelPlace(id)}, {"offline_rating", _players.coursePlace(id)}});
}

Reply Users::erase(const Request& request)
{
    const int id = request.numbers[0];
    _players.require(id);
    _players.erase(id);
    return Reply::done();
}

Reply Users::randomOpponent(const Request& request)
{
    // Empty when there is no one to offer. Otherwise it is just an id, and the reply is the same
    // profile that find gives.
    const auto opponent = _players.randomOpponent(request.numbers[0]);
    if (!opponent)
        throw Refusal(Status::NotFound, "There is nobody to play against");
    return Reply::json(_players.profile(*opponent));
}

Reply Users::duelLeaderboard(const Request& request)
{
    return Reply::json(_players.duelLeaderboard(request.numbers[0]));
}

Reply Users::courseLeaderboard(const Request& request)
{
    return Reply::json(_players.courseLeaderboard(request.numbers[0], request.numbers[1]));
}

Reply Users::increaseScore(const Request& request)
{
    const int id = request.numbers[0];
    const int points = request.numbers[1];
    // 10,000 points still pass and 10,001 do not. The check precedes both writes, so a refused
    // call changes neither the score nor when the player was last seen.
    if (points > duel::highestScore)
        throw Refusal(Status::BadRequest, "No duel brings that many points");
    _players.markSeen(id);
    _players.addScore(id, points);
    return Reply::done();
}

} // namespace backend
