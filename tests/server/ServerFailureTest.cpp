/*
 * Puts the client's server operations through many kinds of failure, from a dead connection to
 * JSON of the wrong shape. gameResults() and accountErrors() each run a whole group of operations,
 * and expectEverythingFails() holds the results against the codes that a test passes in. Besides
 * the returned errors, the tests watch two side channels: analytics events, which takeEvents()
 * empties, and the reports sent to /logs, which pile up on the fake server for the length of a
 * test.
 */
#include "app/base/Constants.h"
#include "duels/chat/ChatMessageInfo.h"
#include "duels/model/ChallengesInfo.h"
#include "server/ClientTest.h"
#include "storage/saves/SaveArchive.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"

#include <nlohmann/json.hpp>

using namespace Quorvin::QuorvinServer;
using namespace ServerConnector;
using enum WWWError;
using Json = nlohmann::ordered_json;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Player = std::optional<UserInfo>;
using Duels = std::vector<ChallengesInfo>;

class ServerFailureTest : public FakeServerTest {
protected:
    /// The results of the game server's operations that read or acknowledge a text reply.
    std::vector<WWWError> gameResults()
    {
        const ChallengesInfo duel(true);
        // A braced list is evaluated from left to right, so the requests go out in this order.
        // ErrorStatusWithoutABody relies on that when it compares the first three reports.
        return {
            ask<int>(createUser).error,
            ask(updateUser).error,
            ask(UpdatePvpPos).error,
            ask<Player>(FindById, QString("9")).error,
            ask<Player>(FindMatchRandom).error,
            ask<std::vector<UserInfo>>(GetOnlinePvpRaiting).error,
            ask<std::vector<UserInfo>>(GetOfflinePvpRaiting, 1).error,
            ask(addPvpScore, 1).error,
            ask<Json>(GetUserSave).error,
            ask<int>(createButtle, duel).error,
            ask(setButtleStep, duel).error,
            ask<std::optional<ChallengesInfo>>(GetBattleData, 1).error,
            ask<Duels>(GetBattlesList).error,
            ask(DeleteMatch, 1).error,
            ask(sendChatMessage, 9, QString("hi"), 0).error,
            ask<std::vector<int>>(getDontReadedChatSenders).error,
            ask(setChatMessageViewed, std::vector{1}).error,
            ask<std::vector<ChatMessageInfo>>(getChatMessage, 9, 0).error,
            ask<QString>(checkVersionOfSave, QString("code")).error,
        };
    }

    /// The errors of the account server's operations, none of which may succeed.
    std::vector<Quorvin::ServerError> accountErrors()
    {
        using namespace Quorvin;
        // value() throws when an operation returned no error, so an unexpected success fails the
        // test here.
        return {
            askAccount<LoginResponse>(RegisterViaEmail, EmailData{}).error.value(),
            askAccount<LoginResponse>(LoginViaEmail, EmailData{}).error.value(),
            askAccount<LoginResponse>(LoginViaSocial, GoogleData{}).error.value(),
            askAccount<SentCode>(GenerateEmailCode, EmailOnly{}).error.value(),
            askAccount(CheckEmailCode, EmailCode{}).error.value(),
            askAccount<LoginResponse>(ChangePassword, ChangePasswordData{}).error.value(),
            askAccount<ForceUpdateInfo>(GetForceUpdate).error.value(),
            askAccount<UserSave>(GetUserDumpInfo).error.value(),
            askAccount<SaveUpload>(UploadDump).error.value(),
            askAccount(DownloadDump).error.value(),
            askAccount(DeleteUser).error.value(),
        };
    }

    // The account operations report accountCode, and the two downloads report downloadStatus, each
    // in its own way. A reply that is cut off, for example, gives 200 for the first and 400 for
    // the second.
    void expectEverythingFails(int accountCode, int downloadStatus)
    {
        EXPECT_THAT(gameResults(), Each(ServerError));
        EXPECT_EQ(ask(loginUser).error, ServerError);
        EXPECT_EQ(ask<Json>(uploadFileSave, QString("device"), QByteArray("save")).error, ServerError);
        // A download hands back a status together with the bytes, so a failed one must carry the
        // status and no bytes.
        EXPECT_EQ(ask<Download>(loadFileSave, QString("code"), QString("device")).value, Download(downloadStatus, {}));
        EXPECT_EQ(ask<Download>(loadFileSaveTS, QString("_code")).value, Download(downloadStatus, {}));
        // Status stays 0 because none of these replies has a body to read a status from.
        for (const Quorvin::ServerError& error : accountErrors())
            EXPECT_EQ(std::tie(error.Code, error.Status), std::tuple(accountCode, 0));
        // Failures of the connection or the HTTP status must not raise analytics events.
        EXPECT_THAT(events, IsEmpty());
    }

    QStringList reports() const
    {
        QStringList texts;
        // The texts come in the order in which the server received them, so a test can address a
        // report by its position.
        for (const auto& request : server.requests("/logs"))
            texts << QString::fromStdString(Json::parse(request.body.toStdString()).at("data"));
        return texts;
    }

    /// "name label" of the events since the last call.
    QStringList takeEvents()
    {
        QStringList summary;
        // The exchange empties the list, so the next call sees only newer events. The label is the
        // first parameter, which gives a text such as "server_error FindById".
        for (const AnalyticsEvent& event : std::exchange(events, {}))
            summary << event.Name + ' ' + event.Params.at(0).second.toString();
        return summary;
    }
};

TEST_F(ServerFailureTest, Down)
{
    server.goDown();
    expectEverythingFails(0, 400);
}

TEST_F(ServerFailureTest, Hanging)
{
    // The short timeout keeps the test quick, since each operation has to wait it out before it
    // fails. The downloads then report 408, while a server that is down gives 400.
    BuildSettings::instance().overrideWith(server.settings(0.01));
    server.answer(FakeHttpServer::hang());
    expectEverythingFails(0, 408);
}

TEST_F(ServerFailureTest, CutOff)
{
    server.answer(FakeHttpServer::cutOff());
    // The status 200 arrived before the connection broke, so the account errors keep it although
    // the operation failed.
    expectEverythingFails(200, 400);
}

TEST_F(ServerFailureTest, ErrorStatusWithoutABody)
{
    // 500 has to come first, because the reports compared below are the first three of the whole
    // test. The 302 names another path, and the check after the loop proves that the client did
    // not follow it.
    for (const int status : {500, 404, 302}) {
        server.answer(FakeHttpServer::reply(status, {}, "Location: /elsewhere\r\n"));
        expectEverythingFails(status, status);
    }
    EXPECT_THAT(server.requests("/elsewhere"), IsEmpty());
    EXPECT_THAT(reports().mid(0, 3),
                ElementsAre(testing::Truly([](const QString& report) {
                                // Only the beginning is compared here, unlike the two reports
                                // below, which must match in full.
                                return report.startsWith("SpecialEvent CreateUserError  responceCode: 500");
                            }),
                            "updateUser wrong response responceCode = 500 responceData = ",
                            "SpecialEvent::setButtleStep responceCode = 500 dataStr = "));
}

TEST_F(ServerFailureTest, AWebPageIsNeverASuccess)
{
    server.answer(FakeHttpServer::html());
    // The page comes with a good status, so the game operations fail on reading it and return
    // WrongData, not the ServerError that a bad status gives.
    EXPECT_THAT(gameResults(), Each(WrongData));
    // Other operations may raise events of their own, so the list is only required to contain
    // these four.
    EXPECT_THAT(takeEvents(),
                testing::IsSupersetOf({"internet_blocked create_user", "internet_blocked FindById",
                                       "internet_blocked createButtle", "internet_blocked GetBattleData"}));
    EXPECT_TRUE(ask<Json>(uploadFileSave, QString("device"), QByteArray("save")).value.is_null());
    EXPECT_THAT(accountErrors(), Each(testing::Field(&Quorvin::ServerError::Status, 0)));
}

TEST_F(ServerFailureTest, OnlyReadingErrorsAreWorthAnEvent)
{
    // Sets the reply, runs one operation that must end in WrongData, and returns the events it
    // raised, joined by commas. An empty text means that the error was returned without an event.
    const auto eventsFor = [this](const QByteArray& reply, const std::function<WWWError()>& operation) {
        server.answer(FakeHttpServer::reply(200, reply));
        EXPECT_EQ(operation(), WrongData) << reply.toStdString();
        return takeEvents().join(',');
    };
    const auto create = [this] { return ask<int>(createUser).error; };
    const auto find = [this] { return ask<Player>(FindById, QString("9")).error; };
    const auto unread = [this] { return ask<std::vector<int>>(getDontReadedChatSenders).error; };
    const auto positions = [this] { return ask(UpdatePvpPos).error; };

    // An object without an id raises an event. A reply that is a list, or an id that is a text,
    // returns the same error silently.
    EXPECT_EQ(eventsFor("{}", create), "server_error create_user");
    EXPECT_EQ(eventsFor("[]", create), "");
    EXPECT_EQ(eventsFor(R"({"id":"x"})", create), "");
    // Of the three bad replies so far, exactly one was reported.
    EXPECT_EQ(reports().size(), 1);
    EXPECT_EQ(eventsFor("[]", find), "server_error FindById");
    // The value of "a" is nested 100,000 arrays deep. It has to end as an ordinary reading error.
    EXPECT_EQ(eventsFor(R"({"a":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + R"(,"b":1})", find),
              "server_error FindById");
    EXPECT_EQ(eventsFor("{}", unread), "");
    // A list whose second item is a text raises an event, while an object in place of the list
    // does not.
    EXPECT_EQ(eventsFor(R"([3,"x"])", unread), "server_error getDontReadedChatSenders");
    EXPECT_EQ(eventsFor(R"({"online_rating":3})", positions), "");
    // A missing offline rating is passed over silently, but one of the wrong type raises an event.
    EXPECT_EQ(eventsFor(R"({"online_rating":3,"offline_rating":[]})", positions), "server_error UpdatePvpPos");
    // Both replies held a readable online rating of 3. It must not be stored when the rest of the
    // reply is bad, so the position is still 0.
    EXPECT_EQ(sw().getOnlineRaitingPos(), 0);
}

TEST_F(ServerFailureTest, OneUnreadableDuelDoesNotHideTheOthers)
{
    const Json duel = ChallengesInfo(false).toDictionary();
    Json torn = duel;
    // Removing one cell leaves valid JSON that describes an incomplete board, so this record fails
    // only when the duel itself is read.
    torn["mapElementsInfos"].erase(5);
    // The two user ids are given as a number and as a text, and both have to be understood: "9" is
    // expected back as 9.
    const auto record = [](int id, const Json& fullData) {
        return Json{{"id", id}, {"user_1_id", 7}, {"user_2_id", "9"}, {"full_data", fullData}};
    };
    // Only records 1 and 5 are whole. They also show that full_data may be a text holding JSON or
    // a plain object. The torn board, the bare number, the text that is no JSON and the record
    // without data are skipped.
    const Json list = {record(1, duel.dump()), record(2, torn.dump()), 5,
                       record(3, "not JSON"),  Json{{"id", 4}},        record(5, duel)};
    server.answer(FakeHttpServer::reply(200, QByteArray::fromStdString(list.dump())));

    const auto [duels, error] = ask<Duels>(GetBattlesList);
    EXPECT_EQ(error, None);
    ASSERT_EQ(duels.size(), 2U);
    EXPECT_EQ(std::tie(duels[0].serverId, duels[1].serverId, duels[1].player2ServId), std::tuple(1, 5, 9));
    // Four entries were skipped, but there is just one report, and it names the fault of the torn
    // board.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_THAT(reports()[0].toStdString(), HasSubstr(R"("stap":3,"exception":"The board lacks a cell")"));
}

TEST_F(ServerFailureTest, ACorruptCloudSaveLeavesTheProgressAlone)
{
    const QByteArray whole = DBController::Instance()->GetDatabaseBytes().value();
    // The name is set after the bytes were taken, so a save that got loaded by mistake would show
    // by changing it.
    sw().setPlayerName("Since the save");
    // An empty reply, a save that lacks its last nine bytes, and an archive whose content is no
    // database.
    for (const QByteArray& save : {QByteArray(), whole.chopped(9), SaveArchive::pack("no database")}) {
        server.answer(FakeHttpServer::reply(200, save));
        EXPECT_TRUE(askAccount(DownloadDump).error);
        EXPECT_EQ(sw().getPlayerName(), "Since the save");
    }
    // A refused save must not leave this file behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("questionsDB_Sync.db3")));
}

TEST_F(ServerFailureTest, TheBodyStatusDecidesAndALogInNeedsAnId)
{
    const auto logIn = [this](const QByteArray& reply) {
        server.answer(FakeHttpServer::reply(200, reply));
        return askAccount<LoginResponse>(LoginViaEmail, Quorvin::EmailData{});
    };
    EXPECT_EQ(logIn(R"({"status":200,"id":15,"code":[]})").record.value().id, 15);
    // The HTTP status is 200, yet the 404 in the body decides, and the id that comes with it does
    // not turn the refusal into a log-in.
    const Quorvin::ServerError refusal = logIn(R"({"status":404,"message":"not found","id":15})").error.value();
    EXPECT_EQ(std::tie(refusal.Status, refusal.Code, refusal.Message), std::tuple(404, 0, "not found"));
    // A log-in without a positive id is an error: the id is missing, zero, negative or null in
    // these replies.
    for (const QByteArray reply : {"", "{}", R"({"id":0})", R"({"id":-4})", R"({"id":null})"})
        EXPECT_TRUE(logIn(reply).error) << reply.toStdString();
}

TEST_F(ServerFailureTest, PreconditionsAreCheckedInEachOperationsOrder)
{
    const auto network = provideFake<FakeNetwork>();
    network->isOnline = false;
    sw().setServerUserId(0);
    // Both conditions are broken at once, so the error shows which is checked first: updateUser
    // looks for the user, UpdatePvpPos for the connection.
    EXPECT_EQ(ask(updateUser).error, UserDoesntExist);
    EXPECT_EQ(ask(UpdatePvpPos).error, InternetUnavailable);
    // The status -1 marks a download that was never requested.
    EXPECT_EQ(ask<Download>(loadFileSaveTS, QString("_code")).value.first, -1);
    for (const Quorvin::ServerError& error : accountErrors())
        EXPECT_EQ(std::tie(error.Code, error.Message), std::tuple(1111, "No internet"));

    network->isOnline = true;
    EXPECT_EQ(ask(UpdatePvpPos).error, UserDoesntExist);
    // There is still no user, so this result shows that the server's availability is checked
    // before the user.
    Quorvin::PrefsConstants::setQuorvinServerAvaliable(false);
    EXPECT_EQ(ask(UpdatePvpPos).error, InternetUnavailable);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ServerFailureTest, TheProbeTellsTheServersFaultFromTheInternets)
{
    const auto network = provideFake<FakeNetwork>();
    BuildSettings::instance().overrideWith(
        formatText(R"({"probe": {"addresses": ["192.0.2.1", "192.0.2.2", "192.0.2.3"], "site": "{0}/home"}})",
                   server.url())
            .toUtf8());
    server.answer(FakeHttpServer::reply(500));

    addPvpScore(1);
    settle();
    EXPECT_THAT(network->pinged, IsEmpty()) << "nobody waits for the answer";

    // The second address answers, so the internet works and the fault is the server's. Neither the
    // third address nor the site is tried after that.
    network->answering = {"192.0.2.2"};
    EXPECT_EQ(ask(addPvpScore, 1).error, ServerError);
    EXPECT_THAT(network->pinged, ElementsAre("192.0.2.1", "192.0.2.2"));
    EXPECT_THAT(server.requests("/home"), IsEmpty());

    // With no address answering, the site decides. It still replies with 500, which counts as no
    // internet, until the next step gives it a page.
    network->answering.clear();
    EXPECT_EQ(ask(addPvpScore, 1).error, InternetUnavailable);
    server.answer("/home", FakeHttpServer::html());
    EXPECT_EQ(ask(addPvpScore, 1).error, ServerError);
}

TEST_F(ServerFailureTest, AReportGoesOutEvenWithoutTheDatabase)
{
    DBController::Instance()->destroy();
    // One frame passes without the database, before the report is sent.
    scene->step(frame);
    sendEventToOurServer("broken");
    settle();
    EXPECT_EQ(lastRequest().body, R"({"client_version":"5.0.0","platform":"android","data":"broken"})");
}

} // namespace
