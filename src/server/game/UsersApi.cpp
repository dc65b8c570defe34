/*
 * Creates and updates the learner's server user and fetches players, leaderboards, rating
 * positions and the stored save. Profiles are built from local settings and lose their empty texts
 * before they are sent. A method builds a GameCall, sends its request and lets the call judge the
 * reply; readers such as readPlayer and readLeaderboard run inside it, so what they throw becomes
 * WrongData. Own positions found in a reply are written back to the settings. Apart from
 * createUser, the operations refuse to start without a server id above 0.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "server/game/GameCall.h"
#include "server/http/Masked.h"
#include "server/http/WireJson.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/Localization.h"
#include "storage/records/JsonValue.h"
#include "storage/records/UserInfo.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

using WireJson::Json;

namespace {

constexpr int noId = -1;
constexpr int notFound = 404;

/// The device's offset from UTC, as "+03:00".
std::string timezoneText()
{
    const DateTime utc = Clock::utcNow();
    // Rounding to whole minutes comes first, so that hours and minutes below are cut from the same
    // number.
    const long minutes = std::lround((Clock::toLocal(utc) - utc).totalMinutes());
    // The sign is printed apart from the digits, which use the absolute value. -90 gives "-01:30",
    // and -30 gives "-00:30", where the hour alone could not show the sign.
    return QString::asprintf("%c%02ld:%02ld", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60)
        .toStdString();
}

std::string languageName()
{
    return toText(Localization::GetLang()).toStdString();
}

// Drops the fields whose value is the text "". Numbers and booleans compare unequal to it, so 0
// and false are kept. A left-out field tells the server nothing, where a blank one would be sent
// as a value.
Json withoutEmptyTexts(const Json& fields)
{
    Json kept = Json::object();
    for (const auto& [key, value] : fields.items()) {
        if (value != "")
            kept[key] = value;
    }
    return kept;
}

// Without a push token the push_token field drops out, while token_active stays in as false.
// updatedProfile differs here: it sends token_active as true or, on its own account, not at all.
Json newProfile()
{
    return withoutEmptyTexts({
        {"created", sw().getFirstStartTime().toString("yyyy-MM-dd").toStdString()},
        {"player_name", sw().getPlayerName().toStdString()},
        {"user_avatar", sw().getPlayerAvatar().toStdString()},
        {"halo_id", sw().getOreolId()},
        {"rank_id", sw().getRankId().toStdString()},
        {"timezone", timezoneText()},
        {"sessions_count", sw().getSessionNumber()},
        {"platform", "android"},
        {"course", sw().getRatingCourseNumber()},
        {"language", languageName()},
        {"push_notification", sw().getNotifyOn()},
        {"push_token", sw().getPushToken().toStdString()},
        {"token_active", !sw().getPushToken().isEmpty()},
    });
}

Json updatedProfile(const std::vector<std::pair<QString, int>>& addData)
{
    Json profile{
        {"user_avatar", sw().getPlayerAvatar().toStdString()},
        {"player_name", sw().getPlayerName().toStdString()},
        {"halo_id", sw().getOreolId()},
        {"rank_id", sw().getRankId().toStdString()},
        {"timezone", timezoneText()},
        {"sessions_count", sw().getSessionNumber()},
        {"language", languageName()},
        {"course", sw().getRatingCourseNumber()},
        {"push_notification", sw().getNotifyOn()},
        {"push_token", sw().getPushToken().toStdString()},
        {"learned_words", ww().getCountLearnedOrSkipedWords()},
    };
    // Runs after the fixed fields, so a pair with the same name replaces the value from the
    // settings.
    for (const auto& [key, value] : addData)
        profile[key.toStdString()] = value;
    if (!sw().getPushToken().isEmpty())
        profile["token_active"] = true;
    return withoutEmptyTexts(profile);
}

// The form of a body that may go into logs and reports: written as ASCII JSON, then masked. The
// request itself gets the unmasked body.
QString shown(const Json& body)
{
    return Masked::json(WireJson::writeAscii(body));
}

void reportFailedCreation(const GameCall& call, const WebReply& reply, const QString& sent)
{
    ServerConnector::sendEventToOurServer(
        formatText("SpecialEvent CreateUserError  responceCode: {0}, responceStr: {1} relUrl = {2} sendedData = {3}",
                   reply.responceCode, Masked::json(reply.respStr), call.describe(), sent));
}

/// 0 unless the text is a positive decimal number.
int typedUserId(const QString& text)
{
    // The pattern must match the whole text, so "+5", " 5" and "5a" give 0, while "007" gives 7.
    // Digits too large for an int also give 0, because toInt returns 0 on overflow.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]+"));
    return digits.match(text).hasMatch() ? text.toInt() : 0;
}

UserInfo readPlayer(const QString& text)
{
    return UserInfo::fromDict(WireJson::parseObject(text));
}

void storePositions(const QString& text)
{
    const Json positions = WireJson::parseObject(text);
    if (!positions.contains("online_rating") || !positions.contains("offline_rating"))
        throw WrongShape();
    // Both numbers are read before either is stored, so an unreadable second one cannot leave a
    // new online position beside an old offline one.
    const int online = WireJson::integer(positions.at("online_rating"));
    const int offline = WireJson::integer(positions.at("offline_rating"));
    // The server holds the places; a copy that finds no room here is fetched again, and the answer stands.
    tryStoring([&] {
        sw().setOnlineRaitingPos(online);
        sw().setOfflineRaitingPos(offline);
    });
}

// Turns the reply into players in the order of the server's list, and passes the learner's own row
// to storeOwnPosition. One unreadable row throws and the caller gets no list.
std::vector<UserInfo> readLeaderboard(const QString& text, void (*storeOwnPosition)(const UserInfo&))
{
    const Json entries = WireJson::parse(text);
    if (!entries.is_array())
        throw Error("The reply is not a JSON array");
    const int ownId = sw().getServerId();
    std::vector<UserInfo> players;
    for (const Json& entry : entries) {
        players.push_back(UserInfo::fromDict(entry));
        // Storing happens while the rows are still being read. When a later row throws, the call
        // ends with WrongData but the own position found before it stays stored.
        if (players.back().serverId == ownId)
            storeOwnPosition(players.back());
    }
    return players;
}

/// A leaderboard, with the debug lines that its reply gets.
struct Leaderboard {
    // Plain pointers, so the functions put here can capture nothing. That lets a Leaderboard be a
    // constexpr constant and be copied cheaply into the reply handler.
    const char* label;
    void (*logReply)(const GameCall& call, const WebReply& reply);
    void (*storeOwnPosition)(const UserInfo& own);
};

void getLeaderboard(const Leaderboard& board, const QString& path, const leaderboardDelegate& del)
{
    const GameCall call(board.label, path, del);
    if (!call.mayStart())
        return;
    WebLoader::sendRequestGet(call.url(), [=, storeOwnPosition = board.storeOwnPosition](const WebReply& reply) {
        // Logged before deliver judges the reply, so failed replies leave their line too.
        board.logReply(call, reply);
        call.deliver(reply, del, [=](const QString& text) { return readLeaderboard(text, storeOwnPosition); });
    });
}

} // namespace

void ServerConnector::createUser(RequestNumberDel del)
{
    // noId takes the place of the default 0 as the value on failure. mayStart is not called,
    // because its default would turn away a learner who has no server id yet.
    const GameCall call("create_user", "/users", del, noId);
    const Json profile = newProfile();
    // Written once, before sending, so that a later failure report shows the very profile that was
    // sent and not settings changed since.
    const QString sent = shown(profile);
    Log::info("_createUser relUrl = {0} data = {1}", call.describe(), sent);
    WebLoader::sendRequestPost(call.url(), profile, [call, del, sent](const WebReply& reply) {
        // A failed status ends here with ServerError at once, without the probe that deliver would
        // start, and is reported to the server.
        if (!reply.isSuccess()) {
            reportFailedCreation(call, reply, sent);
            call.finish(WWWError::ServerError);
            return;
        }
        call.deliver(reply, del, [&](const QString& text) {
            const Json user = WireJson::parse(text);
            // These two cases are reported here because the WrongShape below is handled without an
            // analytics event. An object with an id of 0 skips this step and ends quietly as
            // WrongData.
            if (user.is_discarded() || (user.is_object() && !user.contains("id"))) {
                call.reportUnreadable(reply);
                reportFailedCreation(call, reply, sent);
            }
            const int id = WireJson::integerOrZero(user, "id");
            return id > 0 ? id : throw WrongShape();
        });
    });
}

void ServerConnector::loginUser(requestResultDel del)
{
    const GameCall call("loginUser", "/users/log-in/" + GameCall::ownId(), std::move(del));
    // The user is checked before the network, so a device that has neither gets UserDoesntExist.
    if (!call.mayStart(GameCall::Needs::UserThenNetwork))
        return;
    const Json body{{"timezone", timezoneText()}};
    Log::info("loginUser relUrl = {0} data = {1}", call.describe(), shown(body));
    WebLoader::sendRequestPost(call.url(), body, [call](const WebReply& reply) {
        if (!reply.isSuccess())
            call.failAfterProbe();
    });
}

void ServerConnector::updateUser(requestResultDel del, const std::vector<std::pair<QString, int>>& addData)
{
    const GameCall call("updateUser", "/users/" + GameCall::ownId(), std::move(del));
    if (!call.mayStart(GameCall::Needs::UserThenNetwork))
        return;
    const Json profile = updatedProfile(addData);
    Log::info("updateUser relUrl = {0} data = {1}", call.describe(), shown(profile));
    WebLoader::sendRequestPut(call.url(), profile, [call](const WebReply& reply) {
        // Adds a report to the ordinary failure handling; acknowledge below looks at the status
        // again and calls back. A success that turns out to be an HTML page passes this test and
        // is caught there.
        if (!reply.isSuccess()) {
            const QString report = formatText("updateUser wrong response responceCode = {0} responceData = {1}",
                                              reply.responceCode, Masked::json(reply.respStr));
            Log::write(LogType::Log, report);
            sendEventToOurServer(report);
        }
        call.acknowledge(reply);
    });
}

void ServerConnector::updateUserOfflinePvp(requestResultDel del)
{
    const int rightAnswers = sw().getPvpRightAnswersCoint();
    const int type = int(sw().getRaitingPvpType());
    Log::info("ServerConnector::updateUserOfflinePvp _data = {0}",
              shown({{"pvp_right_answers_count", rightAnswers}, {"rating_pvp_type", type}}));
    // The result travels as extra fields of an ordinary profile update, so the preconditions,
    // reports and callback are those of updateUser.
    updateUser(std::move(del), {{"pvp_right_answers_count", rightAnswers}, {"rating_pvp_type", type}});
}

void ServerConnector::UpdatePvpPos(requestResultDel del)
{
    const GameCall call("UpdatePvpPos", "/users/" + GameCall::ownId() + "?fields=online_rating,offline_rating",
                        std::move(del));
    if (!call.mayStart())
        return;
    Log::info("UpdatePvpPos relUrl = {0}", call.describe());
    WebLoader::sendRequestGet(call.url(), [call](const WebReply& reply) {
        Log::info("updateUser response relUrl = {0}", call.describe(reply));
        // Tested ahead of tryToRead, which would start a probe for a failed status. What is left
        // for it to fail is the reading, and then it has already called back WrongData, so None
        // follows on true alone.
        if (!reply.isSuccess())
            call.finish(WWWError::ServerError);
        else if (call.tryToRead(reply, [&] { storePositions(reply.respStr); }))
            call.finish(WWWError::None);
    });
}

void ServerConnector::FindById(const QString& id, findMatchDelegate del)
{
    const int userId = typedUserId(id);
    const GameCall call("FindById", "/users/" + toText(userId), del);
    if (!call.mayStart())
        return;
    // Comes after mayStart, so being offline or without a user wins over a bad id. For "abc" the
    // call was built with /users/0, but that request is not sent.
    if (userId <= 0) {
        call.finish(WWWError::WrongData);
        return;
    }
    WebLoader::sendRequestGet(call.url(), [call, del](const WebReply& reply) {
        Log::info("_FindById relUrl = {0}", call.describe(reply));
        call.deliver(reply, del, readPlayer);
    });
}

void ServerConnector::FindMatchRandom(findMatchDelegate del)
{
    const GameCall call("FindMatchRandom", "/users/online-random-enemy/" + GameCall::ownId(), del);
    if (!call.mayStart())
        return;
    WebLoader::sendRequestGet(call.url(), [call, del](const WebReply& reply) {
        Log::info("_FindMatchRandom relUrl = {0}", call.describe(reply));
        // A 404 with a body means that the server itself answered and has no opponent. A 404 with
        // an empty body goes on to deliver, which treats it as a failure and probes the internet.
        if (reply.responceCode == notFound && !reply.respStr.isEmpty())
            call.finish(WWWError::EmptyResponse);
        else
            call.deliver(reply, del, readPlayer);
    });
}

void ServerConnector::GetOnlinePvpRaiting(leaderboardDelegate del)
{
    // Static and constexpr, since its parts capture nothing and are the same for each request.
    static constexpr Leaderboard online{
        "GetOnlinePvpRaiting",
        [](const GameCall& call, const WebReply& reply) {
            Log::info("_GetOnlinePvpRaiting relUrl = {0}", call.describe(reply));
            Log::info("{0}", Masked::json(reply.respStr));
        },
        [](const UserInfo& own) { tryStoring([&] { sw().setOnlineRaitingPos(own.raitingOnlinePvpPos); }); },
    };
    getLeaderboard(online, "/users/online-enemies-list/" + GameCall::ownId(), del);
}

void ServerConnector::GetOfflinePvpRaiting(int course, leaderboardDelegate del)
{
    static constexpr Leaderboard offline{
        "GetOfflinePvpRaiting",
        [](const GameCall& call, const WebReply& reply) {
            Log::info("_GetOfflinePvpRaiting relUrl = {0}", call.describe(reply));
        },
        [](const UserInfo& own) { tryStoring([&] { sw().setOfflineRaitingPos(own.raitingOfflinePos); }); },
    };
    // With own id 5 and course 3 the path is /users/offline-enemies-list/5/course/3. The course
    // shapes the request but not the storing: whichever course was asked for, the own row sets the
    // same offline position.
    getLeaderboard(offline, formatText("/users/offline-enemies-list/{0}/course/{1}", GameCall::ownId(), course), del);
}

void ServerConnector::addPvpScore(int score, requestResultDel del)
{
    const GameCall call("addPvpScore", formatText("/users/increase-score/{0}/score/{1}", GameCall::ownId(), score),
                        std::move(del));
    // The score travels in the path, so the body is a JSON null.
    if (call.mayStart())
        WebLoader::sendRequestPost(call.url(), Json(), [call](const WebReply& reply) { call.acknowledge(reply); });
}

void ServerConnector::GetUserSave(userDelegate del)
{
    const GameCall call("GetUserSave", "/users/" + GameCall::ownId(), del);
    if (!call.mayStart(GameCall::Needs::UserThenNetwork))
        return;
    WebLoader::sendRequestGet(call.url(), [call, del](const WebReply& reply) {
        call.deliver(reply, del, [](const QString& text) {
            const Json user = WireJson::parseObject(text);
            if (!user.contains("full_data"))
                throw WrongShape();
            // The save goes through text and a second parse of its own. When that yields no
            // object, the caller gets null together with None, so success alone does not prove
            // that there is a save. A record without full_data is WrongData instead.
            const Json save = WireJson::parse(JsonValue::toString(user.at("full_data")));
            return save.is_object() ? save : Json();
        });
    });
}
