/*
 * Creates, updates, fetches, lists and deletes battles on the game server. Each operation makes a
 * `GameCall`, stops if that may not start, and lets the reply's handler end the call through it. A
 * battle travels as a record of columns with the whole duel under "full_data"; on reading, the ids
 * in the columns replace the duel's own. A single battle must be readable or the call fails, while
 * the list is parsed on a worker thread and drops only the records that cannot be read.
 */
#include "app/base/Session.h"
#include "app/base/ThreadTask.h"
#include "duels/model/ChallengesInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "server/game/BattleBody.h"
#include "server/game/GameCall.h"
#include "server/http/WireJson.h"
#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

using WireJson::Json;

namespace {

constexpr int noId = -1;
constexpr int longestDebugLine = 1024;
/// The server no longer holds the battle: it was withdrawn, or the other player's account was deleted.
constexpr int notFound = 404;
/// The server holds a newer copy of the battle than the one sent.
constexpr int conflict = 409;

/// Whether the game server itself refused the call with this status, rather than a proxy or a portal page.
bool isRefusal(const WebReply& reply, int status)
{
    // Both statuses must agree. HTTP 404 with "status": 404 in the body is a refusal; HTTP 404
    // with an HTML page is not, because the page yields 0.
    const Json refusal = WireJson::parse(reply.respStr);
    return reply.responceCode == status && WireJson::integerOrZero(refusal, "status") == status;
}

/// The ids in the server's own columns hold over those that a player wrote into the duel.
std::optional<ChallengesInfo> withIdsOf(const Json& record, std::optional<ChallengesInfo> duel)
{
    // `at` throws when a column is missing, so a duel never goes on with ids that only a player
    // vouched for. Where there is no duel the columns are not looked at.
    if (duel) {
        duel->serverId = WireJson::integer(record.at("id"));
        duel->player1ServId = WireJson::integer(record.at("user_1_id"));
        duel->player2ServId = WireJson::integer(record.at("user_2_id"));
    }
    return duel;
}

// Fails in two ways that `GetBattleData` treats differently: `WrongShape` for a record without
// "full_data", and other exceptions for contents that cannot be read.
ChallengesInfo readBattle(const QString& text)
{
    const Json record = WireJson::parseObject(text);
    if (!record.contains("full_data"))
        throw WrongShape();
    const auto duel = withIdsOf(record, ChallengesInfo::fromString(JsonValue::toString(record.at("full_data"))));
    return duel ? *duel : throw Error("The battle holds no duel");
}

/// Reads the list of a user's battles. It touches nothing shared, so it can run on a worker thread.
class BattleListParse {
public:
    std::vector<ChallengesInfo> duels;
    // Starts as a failure and becomes `None` only at the end of `run`, so the early return needs
    // no assignment. A bad record does not change it: of ten records with one unreadable, nine
    // duels arrive with `None` and a report.
    WWWError result = WWWError::WrongData;
    /// The error record of the first thing that could not be read; empty when everything could.
    QString report;

    void run(const QString& text)
    {
        const Json records = WireJson::parse(text);
        if (!records.is_array()) {
            noteError(Step::Start, text, "The reply is not a JSON array");
            return;
        }
        for (const Json& record : records)
            readRecord(record);
        result = WWWError::None;
    }

private:
    // How far the reading came. The number goes into the report as "stap", 1 for `ArrayParsed` up
    // to 3 for `Text`, so a new order would change what reports say.
    enum class Step { Start, ArrayParsed, EmbeddedObject, Text };

    void readRecord(const Json& record)
    {
        // Declared outside the `try` so that the handler can see where the reading stopped and
        // with which text.
        Step step = Step::ArrayParsed;
        QString text;
        try {
            // A record without "full_data" is passed over and leaves no report.
            const Json* fullData = JsonValue::find(record, "full_data");
            if (!fullData)
                return;
            // The duel may be an object inside the record or a text that holds one. The step is
            // set before the parsing, so that an exception is put down to the right form.
            step = fullData->is_object() ? Step::EmbeddedObject : Step::Text;
            if (step == Step::Text)
                text = JsonValue::textForm(*fullData);
            auto duel = withIdsOf(record, step == Step::Text ? ChallengesInfo::fromString(text)
                                                             : ChallengesInfo::fromDictionary(*fullData));
            if (duel)
                duels.push_back(std::move(*duel));
        } catch (const std::exception& error) {
            // Before the form is known the whole record is the evidence; after that it is the
            // duel's text. For an embedded object the text is empty, and `noteError` leaves it
            // out.
            noteError(step, step == Step::ArrayParsed ? WireJson::write(record) : text, error.what());
        }
    }

    void noteError(Step step, const QString& parsedText, const char* message)
    {
        // Keeps the first error only, so a list full of bad records still makes one report.
        if (!report.isEmpty())
            return;
        Json record{{"event", "GetBattlesList"}};
        if (step != Step::EmbeddedObject)
            record["parceData"] = parsedText.toStdString();
        if (step != Step::Start)
            record["stap"] = int(step);
        record["exception"] = message;
        record["StackTrace"] = "ServerConnector::GetBattlesList";
        report = WireJson::writeAscii(record);
    }
};

// Takes the text by value, because the routine runs on after the reply that held it is gone.
Routine deliverBattles(QString text, battlesDelegate del)
{
    BattleListParse parse;
    // The worker fills `parse` through a reference, so nothing here may read it before the wait is
    // over. `task` is declared after `parse` and is therefore destroyed before it.
    const ThreadTask task([&] { parse.run(text); });
    co_await task.WaitFor();
    // The duels that could be read are handed over first; the report on the others follows.
    if (del)
        del(parse.duels, parse.result);
    if (!parse.report.isEmpty()) {
        ServerConnector::sendEventToOurServer("SpecialEvent GetBattlesList error:" + parse.report);
        Log::info("GetBattlesList error:{0}", parse.report);
    }
}

} // namespace

Json battleBody(const ChallengesInfo& challenge)
{
    // The date has no time of day, so two moves made on one day carry the same "last_change_time".
    // The enumerations go out as their numbers, which ties their order to what the server holds.
    return {
        {"client_id", challenge.id.toStdString()},
        {"user_1_id", challenge.player1ServId},
        {"user_2_id", challenge.player2ServId},
        {"is_offline_pvp", challenge.isOfflinePvp},
        {"quiz_type", int(challenge.quizType)},
        {"state_type", int(challenge.stateType)},
        {"last_change_time", Clock::utcNow().toString("yyyy-MM-dd").toStdString()},
        {"full_data", challenge.ToString().toStdString()},
    };
}

void ServerConnector::createButtle(const ChallengesInfo& challenge, RequestNumberDel del)
{
    const GameCall call("createButtle", "/battles", del, noId);
    if (!call.mayStart())
        return;
    const Json body = battleBody(challenge);
    Log::info("_createButtle relUrl = {0} data {1}", call.describe(), WireJson::writeAscii(body));
    WebLoader::sendRequestPost(call.url(), body, [call, del](const WebReply& reply) {
        Log::info("updateUser response relUrl = {0}", call.describe(reply));
        call.deliver(reply, del, [&](const QString& text) {
            const Json battle = WireJson::parse(text);
            // `contains` is false for anything but an object, so a reply that is no JSON object
            // takes the same path as one that lacks the id.
            if (battle.contains("id"))
                return WireJson::integer(battle.at("id"));
            call.reportUnreadable(reply);
            Log::info("createButtle error 1 responceStr:{0}", text);
            throw WrongShape();
        });
    });
}

void ServerConnector::setButtleStep(const ChallengesInfo& challenge, requestResultDel del)
{
    const GameCall call("setButtleStep", "/battles/" + toText(challenge.serverId), del);
    if (!call.mayStart())
        return;
    const Json body = battleBody(challenge);
    // Kept as text for the handler, which logs it again if the move fails.
    const QString sent = WireJson::writeAscii(body);
    Log::info("_setButtleStep relUrl = {0} data = {1}", call.describe(), sent);
    // The handler needs only to know whether someone waits for the result; the delegate itself was
    // given to `call`.
    WebLoader::sendRequestPut(call.url(), body, [call, sent, isAwaited = bool(del)](const WebReply& reply) {
        const QString outcome = formatText("{0} dataStr = {1}", reply.responceCode, reply.respStr);
        Log::info("setButtleStep 2 responceCode = {0}", outcome);
        if (isAwaited && !reply.isSuccess()) {
            sendEventToOurServer("SpecialEvent::setButtleStep responceCode = " + outcome);
            Log::info("ServerConnector::setBattleStep data = {0}", sent);
        }
        // The two refusals with a result of their own are sorted out before the general answer. A
        // proxy's 404 fails the test and ends in `acknowledge` like other replies.
        if (isRefusal(reply, notFound))
            call.finish(WWWError::NotFound);
        else if (isRefusal(reply, conflict))
            call.finish(WWWError::Conflict);
        else
            call.acknowledge(reply);
    });
}

void ServerConnector::GetBattleData(int battleId, battleDelegate del)
{
    const GameCall call("GetBattleData", "/battles/" + toText(battleId), del);
    if (!call.mayStart())
        return;
    Log::info("GetBattleData relUrl = {0} battleId = {1}", call.describe(), battleId);
    WebLoader::sendRequestGet(call.url(), [call, del](const WebReply& reply) {
        Log::info("GetBattleData response relUrl = {0}", call.describe(reply));
        call.deliver(reply, del, [&](const QString& text) {
            try {
                // Handlers are tried in order, so `WrongShape` has to come first to pass through
                // unchanged. Any other standard exception is reported and logged here, and then
                // becomes a `WrongShape` too, leaving `deliver` one kind of failure to meet.
                return readBattle(text);
            } catch (const WrongShape&) {
                throw;
            } catch (const std::exception& error) {
                call.reportUnreadable(reply, &error);
                Log::info("GetBattleData exception 1 data: {0}", text);
                Log::info("GetBattleData exception 2 Message:{0}, StackTrace: {1}", error, call.trace());
                throw WrongShape();
            }
        });
    });
}

void ServerConnector::GetBattlesList(battlesDelegate del)
{
    const GameCall call("GetBattlesList", "/battles/user-id/" + GameCall::ownId(), del);
    if (!call.mayStart())
        return;
    Log::info("_GetBattlesList relUrl = {0}", call.describe());
    WebLoader::sendRequestGet(call.url(), [call, del](const WebReply& reply) {
        // Cut before it is described, so that a long list is not formatted for a line that keeps
        // 1024 characters; the second cut allows for the words around it. The parsing below still
        // gets the full text.
        const WebReply beginning{reply.responceCode, reply.respStr.left(longestDebugLine)};
        Log::write(LogType::Log,
                   ("_GetBattlesList response relUrl = " + call.describe(beginning)).left(longestDebugLine));
        // An empty body counts as a failure even with a good status. A user without battles is
        // expected as "[]", which parses to no duels and `None`.
        if (!reply.isSuccess() || reply.respStr.isEmpty())
            call.failAfterProbe();
        else
            Session::instance().startRoutine(deliverBattles(reply.respStr, del));
    });
}

void ServerConnector::DeleteMatch(int battleID, requestResultDel del)
{
    // The delegate can be moved here, as the handler reaches it only through `call`.
    const GameCall call("DeleteMatch", "/battles/" + toText(battleID), std::move(del));
    if (!call.mayStart())
        return;
    Log::info("DeleteMatch relUrl = {0}", call.describe());
    WebLoader::sendRequestDelete(call.url(), [call](const WebReply& reply) {
        Log::info("DeleteMatch relUrl = {0}", call.describe(reply));
        call.acknowledge(reply, WebReply::noContent);
    });
}
