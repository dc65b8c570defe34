/*
 * Drives the client's calls against the server that runs inside the app, so that a request, its
 * storage and its reply are checked together. Game calls go through `ask` and account calls
 * through `askAccount`, which run frames until the outcome is in. The acting player is whoever's
 * id `sw()` holds, so a test changes sides by setting that id. The server keeps its data in the
 * `server` folder of the test, which outlives `restart`; other settings passed to `restart` lead
 * the client to another server.
 */
#include "backend/Server.h"
#include "backend/services/DuelStates.h"
#include "duels/chat/ChatMessageInfo.h"
#include "duels/model/ChallengesInfo.h"
#include "platform/net/TcpClient.h"
#include "server/ClientTest.h"
#include "server/http/ServerEndpoint.h"
#include "server/http/WebLoader.h"
#include "support/RealTimeWait.h"

#include <QDir>
#include <QRegularExpression>

#include <limits>

#include <nlohmann/json.hpp>

using namespace Quorvin;
using namespace Quorvin::QuorvinServer;
using namespace ServerConnector;
using enum WWWError;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Player = std::optional<UserInfo>;
using Players = std::vector<UserInfo>;
using Duels = std::vector<ChallengesInfo>;

/// Every call against the server that runs inside the app.
class RealServerTest : public ClientTest {
protected:
    // Takes the last file by name from the server's outbox, so a mail must have been sent before
    // the call. A mail without a `code:` number gives 0.
    int mailedCode() const
    {
        QFile mail(QDir(folder.filePath("server/outbox")).entryInfoList(QDir::Files).last().filePath());
        EXPECT_TRUE(mail.open(QIODevice::ReadOnly));
        return QRegularExpression(R"(code: (\d+))").match(mail.readAll()).captured(1).toInt();
    }

    // The duel has no `serverId` yet: the caller has to store the one that `createButtle` returns
    // before asking for the duel again. The quotes and Cyrillic letters in the name have to
    // survive the trip to the server and back.
    static ChallengesInfo duelBetween(int player1, int player2)
    {
        ChallengesInfo duel(false);
        duel.id = "abcdefghijkl";
        duel.player1ServId = player1;
        duel.player1Name = "Ана \"А\"";
        duel.player2ServId = player2;
        return duel;
    }
};

TEST_F(RealServerTest, PlayersFindEachOtherAndTheirPlaces)
{
    const int ana = becomeNewPlayer("Ана");
    // Ana is the only player so far and is not matched with herself. Once Bo exists, the same call
    // made by him finds her.
    EXPECT_EQ(ask<Player>(FindMatchRandom).error, EmptyResponse);
    sw().setPlayerAvatar("otter");
    sw().setOreolId(2);
    sw().setRankId("str_rank_3");
    sw().setPvpRightAnswersCoint(8);
    sw().setRaitingPvpType(GameType::GameTypeSound);
    // The values set above are local until this call sends them. The rank goes out as `str_rank_3`
    // and is read back below as `rank_3`.
    EXPECT_EQ(ask(updateUserOfflinePvp).error, None);

    const int bo = becomeNewPlayer("Bo");
    // The callback here reports a failure whenever it is called, so a successful login must not
    // call it. Nothing waits for the login itself; the frames run by the next `ask` carry it
    // through.
    loginUser([](WWWError error) { ADD_FAILURE() << toText(error).toStdString(); });
    EXPECT_EQ(ask(addPvpScore, 70).error, None);
    const UserInfo found = ask<Player>(FindById, toText(ana)).value.value();
    EXPECT_EQ(std::tie(found.serverId, found.playerName, found.userAvatar, found.OreolId, found.RankId, found.course),
              std::tuple(ana, "Ана", "otter", 2, "rank_3", 1));
    EXPECT_EQ(std::tie(found.pvpRightAnswersCount, found.raitingPvpType), std::tuple(8, GameType::GameTypeSound));
    EXPECT_EQ(ask<Player>(FindMatchRandom).value.value().serverId, ana);
    EXPECT_EQ(ask<Player>(FindById, QString("999")).error, WWWError::ServerError);

    const auto positions = [] { return std::pair(sw().getOnlineRaitingPos(), sw().getOfflineRaitingPos()); };
    const Players online = ask<Players>(GetOnlinePvpRaiting).value;
    EXPECT_EQ(std::tie(online.at(0).serverId, online.at(0).raitingOnlinePvp), std::tuple(bo, 70));
    EXPECT_EQ(ask<Players>(GetOfflinePvpRaiting, 1).value.size(), 2U);
    EXPECT_THAT(ask<Players>(GetOfflinePvpRaiting, 2).value, IsEmpty());
    // Bo's 70 points put him first online, while Ana is ahead of him offline. After the switch to
    // Ana below, the pair must come out mirrored.
    EXPECT_EQ(positions(), std::pair(1, 2));

    sw().setServerUserId(ana);
    // Called without `ask`, so `settle` has to run the frames before the places are read.
    UpdatePvpPos();
    settle();
    EXPECT_EQ(positions(), std::pair(2, 1));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RealServerTest, ADuelTravelsUnchangedAndIsPushedToTheOpponent)
{
    const int bo = becomeNewPlayer("Bo");
    const int ana = becomeNewPlayer("Ana");
    const ServerEndpoint& endpoint = ServerEndpoint::instance();
    QByteArray pushed;
    TcpClient socket(endpoint.pushHost(), endpoint.pushPort(),
                     {.received = [&](QByteArray bytes) { pushed += bytes; }});
    settle();
    // A push connection says whose it is by sending the user id as decimal digits. The duel is
    // created only after the server counts Bo as online, since until then it has no connection on
    // which to reach him.
    socket.write(QByteArray::number(bo));
    ASSERT_TRUE(waitInRealTime([&] { return endpoint.builtInServer()->isOnline(bo); }));

    ChallengesInfo duel = duelBetween(ana, bo);
    // The id is written back into the local duel because later calls need it and because the
    // comparisons by `ToString` cover the whole record.
    duel.serverId = ask<int>(createButtle, duel).value;
    ASSERT_TRUE(waitInRealTime([&] { return !pushed.isEmpty(); }));
    EXPECT_TRUE(pushed.contains("waiting_4_accept"));

    duel.stateType = StateType::TurnPlayer2Deffence;
    duel.turnPlayer1 = 1;
    duel.mapElements[1][2].answersPlayer1 = {{"w1", "w1", false, 900, 0}};
    EXPECT_EQ(ask(setButtleStep, duel).error, None);
    EXPECT_EQ(ask<std::optional<ChallengesInfo>>(GetBattleData, duel.serverId).value.value().ToString(),
              duel.ToString());
    EXPECT_EQ(ask<Duels>(GetBattlesList).value.at(0).ToString(), duel.ToString());

    // A step that ends the duel with a win also books the score: Ana was new, so her online rating
    // becomes exactly 140.
    duel.stateType = StateType::TurnPlayer1Win;
    duel.turnPlayer2 = 1;
    duel.scorePlayer1 = 140;
    EXPECT_EQ(ask(setButtleStep, duel).error, None);
    EXPECT_EQ(ask<Player>(FindById, toText(ana)).value.value().raitingOnlinePvp, 140);
    EXPECT_EQ(ask(DeleteMatch, duel.serverId).error, None);
    EXPECT_THAT(ask<Duels>(GetBattlesList).value, IsEmpty());
    // A second deletion is an error, which shows that the first removed the record and did not
    // merely hide it from the list.
    EXPECT_EQ(ask(DeleteMatch, duel.serverId).error, WWWError::ServerError);
}

TEST_F(RealServerTest, TheLongestDuelThatTheRulesMakeIsStoredWithRoomToSpare)
{
    // More than the rules ask in every part: each cell holds a defence's longest series of both players, each move of
    // a long duel brought a tower's answers, and every text and number is as long as it can be written.
    const int bo = becomeNewPlayer("Bo");
    const int ana = becomeNewPlayer("Ana");
    constexpr int longestSeries = 20;
    // As long as a number can be written; the server reads 32-bit numbers that are no further from zero.
    constexpr int longestNumber = -std::numeric_limits<int>::max();
    // That is `markedTurns` and one more for each of the two players.
    constexpr int movesOfALongDuel = 2 * ChallengesInfo::markedTurns + 2;
    const QString wordId(40, 'w');
    // Each of the 200 characters takes four bytes in UTF-8, so a name is 800 bytes long, and four
    // fields hold it.
    const QString name = QString::fromUtf8("\xF0\x9F\xA6\xA6").repeated(200);
    const QuestionAnswer answer(wordId, wordId, true, longestNumber, longestNumber);
    ChallengesInfo duel = duelBetween(ana, bo);
    duel.player1Name = duel.player2Name = duel.player1Avatar = duel.player2Avatar = name;
    // The two `ServId` fields are left out because they must go on naming real players. A number
    // field added to the duel belongs in this list, or the size measured below is no longer the
    // longest.
    for (int* number :
         {&duel.player1Lvl, &duel.player1ExamCount, &duel.player1Learned, &duel.player1Oreol, &duel.player1Raiting,
          &duel.player1Course, &duel.player2Lvl, &duel.player2ExamCount, &duel.player2Learned, &duel.player2Oreol,
          &duel.player2Raiting, &duel.turnPlayer1, &duel.turnPlayer2, &duel.scorePlayer1, &duel.scorePlayer2,
          &duel.answerTimePlayer1, &duel.answerTimePlayer2})
        *number = longestNumber;
    for (auto& row : duel.mapElements) {
        for (MapElementInfo& cell : row) {
            cell.playerServId = cell.towerAtaks = longestNumber;
            cell.playerGSId = wordId;
            cell.answersPlayer1.assign(longestSeries, answer);
            cell.answersPlayer2.assign(longestSeries, answer);
        }
    }
    duel.offlineAnswers.assign(movesOfALongDuel * longestSeries, answer);
    const auto size = std::size_t(duel.ToString().size());
    // The division comes first and rounds down: a limit of 100 would allow 33 * 2 = 66. At least a
    // third of the limit stays free for the record to grow.
    EXPECT_LE(size, backend::duel::longestRecord / 3 * 2) << size;

    // The size check alone would not show that the server takes such a record, so it is also
    // created, changed by a step and read back in full.
    duel.serverId = ask<int>(createButtle, duel).value;
    EXPECT_GT(duel.serverId, 0);
    duel.stateType = StateType::TurnPlayer1Atack;
    EXPECT_EQ(ask(setButtleStep, duel).error, None);
    EXPECT_EQ(ask<std::optional<ChallengesInfo>>(GetBattleData, duel.serverId).value.value().ToString(),
              duel.ToString());
}

TEST_F(RealServerTest, AWonRatingBattleTakesThePlace)
{
    const int bo = becomeNewPlayer("Bo");
    ChallengesInfo battle(true);
    battle.id = "abcdefghijkl";
    // Bo registered first, and this call makes Ana the acting player, so the place read at the end
    // is hers.
    battle.player1ServId = becomeNewPlayer("Ana");
    battle.player1Course = 1;
    battle.player2ServId = bo;
    battle.stateType = StateType::TurnPlayer1Win;
    // The battle is already won when it is created; no `setButtleStep` follows, so creation alone
    // must move the places.
    EXPECT_EQ(ask<int>(createButtle, battle).error, None);
    EXPECT_EQ(ask(UpdatePvpPos).error, None);
    EXPECT_EQ(sw().getOfflineRaitingPos(), 1);
}

TEST_F(RealServerTest, ChatIsUnreadUntilMarked)
{
    const int bo = becomeNewPlayer("Bo");
    const int ana = becomeNewPlayer("Ana");
    EXPECT_EQ(ask(sendChatMessage, bo, QString("Привет 😀"), 0).error, None);

    // The message was sent as Ana; from here on the test acts as Bo, its recipient.
    sw().setServerUserId(bo);
    using Messages = std::vector<ChatMessageInfo>;
    EXPECT_THAT(ask<std::vector<int>>(getDontReadedChatSenders).value, ElementsAre(ana));
    const ChatMessageInfo message = ask<Messages>(getChatMessage, ana, 0).value.at(0);
    EXPECT_EQ(std::tie(message.sender_id, message.recipient_id, message.text, message.seen),
              std::tuple(ana, bo, "Привет 😀", false));
    EXPECT_NEAR((Clock::utcNow() - message.timestamp).totalSeconds(), 0, 3);
    EXPECT_THAT(ask<Messages>(getChatMessage, ana, 1).value, IsEmpty());

    // An empty list is a valid request. In the next call the unknown id 99 must not keep the real
    // message from being marked.
    EXPECT_EQ(ask(setChatMessageViewed, std::vector<int>{}).error, None);
    EXPECT_EQ(ask(setChatMessageViewed, std::vector{message.id, 99}).error, None);
    EXPECT_THAT(ask<std::vector<int>>(getDontReadedChatSenders).value, IsEmpty());
}

TEST_F(RealServerTest, ASaveComesBackByItsCodeUntilTheDeviceLimit)
{
    becomeNewPlayer("Ana");
    // The explicit size is needed because of the zero byte, at which `QByteArray` would otherwise
    // stop after two bytes. The line break with two dashes resembles a multipart boundary and must
    // still arrive as data.
    const QByteArray save("x\x9c\0\r\n--\xff", 8);
    const auto upload = [&](const QString& device) {
        const auto receipt = ask<nlohmann::ordered_json>(uploadFileSave, device, save).value;
        EXPECT_EQ(receipt.at("size"), save.size());
        return QString::fromStdString(receipt.at("code"));
    };

    const QString code = upload("old phone");
    EXPECT_EQ(ask<QString>(checkVersionOfSave, code).value, "5.0.0");
    // Three devices may load the save and the fourth is refused. The refusal is an error, yet its
    // status 409 is still handed over in the value.
    for (const QString device : {"a", "b", "c"})
        EXPECT_EQ(ask<Download>(loadFileSave, code, device).value, Download(200, save));
    const auto refused = ask<Download>(loadFileSave, code, QString("d"));
    EXPECT_EQ(std::tie(refused.value.first, refused.error), std::tuple(409, WWWError::ServerError));

    // A save uploaded under this device name is fetched by `loadFileSaveTS`, which takes the code
    // and no device.
    const QString supportCode = upload("technical_support");
    EXPECT_EQ(ask<Download>(loadFileSaveTS, supportCode).value, Download(200, save));
    // This call has no callback. The frames of the next `ask` carry it, and the `/logs` line
    // looked up at the end is what shows that it succeeded.
    sendEventToOurServer("Support save " + supportCode);
    // Not 401: the server sees the very URL that was signed.
    EXPECT_EQ(ask<Download>(loadFileSaveTS, QString("_я /?!'(*+,;=@[~%41")).value.first, 404);
    EXPECT_FALSE(log.contains(code) || log.contains(supportCode));
    EXPECT_FALSE(log.contains(ServerEndpoint::instance().signatureKey()));
    EXPECT_FALSE(log.lines().filter("/logs timeout").filter("www.isHttpError = False").isEmpty());
}

TEST_F(RealServerTest, AnAccountIsRegisteredRecoveredAndDeleted)
{
    const EmailData account{"ana@example.org", "пароль-abc1"};
    const int id = askAccount<LoginResponse>(RegisterViaEmail, account).record.value().id;
    EXPECT_EQ(askAccount<LoginResponse>(RegisterViaEmail, account).error.value().Status, 409);
    EXPECT_EQ(askAccount<LoginResponse>(LoginViaEmail, account).record.value().id, id);

    EXPECT_TRUE(askAccount<SentCode>(GenerateEmailCode, EmailOnly{account.email}).record);
    const int code = mailedCode();
    // A wrong code is refused without spoiling the right one. Checking the right one does not use
    // it up either, as `ChangePassword` below still needs it.
    EXPECT_EQ(askAccount(CheckEmailCode, EmailCode{account.email, code + 1}).error.value().Status, 403);
    EXPECT_FALSE(askAccount(CheckEmailCode, EmailCode{account.email, code}).error);
    const ChangePasswordData change{account.email, "second\"pass2", code};
    EXPECT_EQ(askAccount<LoginResponse>(ChangePassword, change).record.value().id, id);
    // The old password now gives 403 with code 2, whereas the deleted account further down gives
    // 404: the client can tell a wrong password from a missing account.
    const Quorvin::ServerError wrong = askAccount<LoginResponse>(LoginViaEmail, account).error.value();
    EXPECT_EQ(std::tie(wrong.Status, wrong.Code), std::tuple(403, 2));

    // `DeleteUser` is given no id and acts for the user in `sw()`, so the account's id has to be
    // set first.
    sw().setServerUserId(id);
    EXPECT_FALSE(askAccount(DeleteUser).error);
    EXPECT_EQ(askAccount<LoginResponse>(LoginViaEmail, EmailData{change.email, change.password}).error.value().Status,
              404);
    // Only plain tails of the passwords are searched for, so that they are found even if the
    // Cyrillic letters or the quote were written escaped. The colon before the code keeps the same
    // digits inside some longer number from counting.
    for (const QString& secret : {QString("abc1"), QString("pass2"), ':' + toText(code)})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}

TEST_F(RealServerTest, StandInProvidersSignInOnlyInTestMode)
{
    const SocialRecord records[] = {
        GoogleData{0, "g1", "g@example.org", "5.0.0", "test-google-g1"},
        FacebookData{0, "f1", {}, "5.0.0", "test-facebook-f1"},
        VkData{0, 55, {}, "5.0.0", "test-vk-55"},
        AppleData{0, "a1", {}, "5.0.0", "test-apple-a1"},
    };
    EXPECT_EQ(askAccount<LoginResponse>(LoginViaSocial, records[0]).error.value().Status, 403);
    // The same record that was just refused with 403 must be accepted once test mode is on, so the
    // setting alone makes the difference.
    restart(R"({"testMode": true})");
    for (const SocialRecord& record : records)
        EXPECT_TRUE(askAccount<LoginResponse>(LoginViaSocial, record).record) << record.index();
    EXPECT_FALSE(log.contains("test-"));
}

TEST_F(RealServerTest, TheCloudSaveBringsProgressBack)
{
    becomeNewPlayer("Ana");
    EXPECT_EQ(askAccount<UserSave>(GetUserDumpInfo).error.value().Status, 404);
    EXPECT_EQ(askAccount(DownloadDump).error.value().Status, 404);

    const QString word = ww().getNotSkipedWords(1).at(0);
    // Skipping one word is the progress to be saved; it shows up in the save's summary as one
    // learned word.
    ww().setWordSkiped(word, true);
    EXPECT_GT(askAccount<SaveUpload>(UploadDump).record.value().size, 0);
    const UserSave save = askAccount<UserSave>(GetUserDumpInfo).record.value();
    EXPECT_EQ(save.meta.value().LearnedWordsCount, 1);
    EXPECT_EQ(save.created_at.date(), Clock::utcNow().date());

    // Undone after the upload, so that the flag can only come back from the downloaded save.
    // Without this line the check below would pass even if the download changed nothing.
    ww().setWordSkiped(word, false);
    EXPECT_FALSE(askAccount(DownloadDump).error);
    EXPECT_TRUE(ww().isWordSkiped(word));
    EXPECT_FALSE(QFile::exists(folder.filePath("questionsDB_Sync.db3")));
}

TEST_F(RealServerTest, TheBuiltInServerAsksForNoUpdate)
{
    const ForceUpdateInfo update = askAccount<ForceUpdateInfo>(GetForceUpdate).record.value();
    EXPECT_EQ(std::tie(update.MinAppVersion, update.Localization), std::tuple("0", "all"));
    // Starts empty, so that a callback that never came is not mistaken for a refusal.
    std::optional<bool> mayRun;
    WebLoader::checkVersion([&](bool accepted) { mayRun = accepted; });
    settle();
    EXPECT_EQ(mayRun, true);
    // The server's minimum "0" is read as version 0.0.0, which the 5.0.0 set by `ClientTest`
    // satisfies.
    EXPECT_TRUE(log.contains("min ver = 0.0.0"));
}

TEST_F(RealServerTest, AWrongKeyIsRefusedAsAnError)
{
    // A second server with its own folder and port. It has to live until the end of the test
    // because the calls below go to it.
    const backend::Server other({.dataDir = folder.filePath("other").toStdString()});
    restart(formatText(R"({"server": {"host": "localhost:{0}", "signingKey": "wrong"}})", other.port()).toUtf8());
    // The account call shows the status 401 itself, while the game call reports the same refusal
    // as a plain `ServerError`.
    EXPECT_EQ(askAccount<ForceUpdateInfo>(GetForceUpdate).error.value().Status, 401);
    EXPECT_EQ(ask<int>(createUser).error, WWWError::ServerError);
}

TEST_F(RealServerTest, AUserIdIsNeverPresentedToAnotherServer)
{
    // Starts the app again on the same progress database with the given settings, then returns the
    // user id and login method that are in force for the chosen server.
    const auto startWith = [this](const QByteArray& settings) {
        restart(settings);
        ServerEndpoint::instance().restoreOwnUser();
        return std::pair(sw().getServerId(), sw().getLoginMethod());
    };
    const QByteArray shared = R"({"server": {"host": "duels.invalid"}})";
    const auto nobody = std::pair(0, LoginMethod::NotLogged);

    // The built-in server never gave out the id 500, so the next start drops it.
    sw().setServerUserId(500);
    EXPECT_EQ(startWith("{}"), nobody);
    const int id = becomeNewPlayer("Ana");
    sw().setLoginMethod(LoginMethod::Email);
    EXPECT_EQ(startWith(shared), nobody);
    // From here each server has its own user: 41 on the shared one, Ana on the built-in one. Going
    // back and forth must restore the id together with its login method, and a repeated start on
    // the same server must change nothing.
    sw().setServerUserId(41);
    EXPECT_EQ(startWith("{}"), std::pair(id, LoginMethod::Email));
    EXPECT_EQ(startWith("{}"), std::pair(id, LoginMethod::Email));
    EXPECT_EQ(startWith(shared), std::pair(41, LoginMethod::NotLogged));

    // With its data gone, the built-in server no longer knows Ana, although the settings are the
    // same as before. Her old id must not be used on it, since a new player could be given that
    // number.
    QDir(folder.filePath("server")).removeRecursively();
    EXPECT_EQ(startWith("{}"), nobody);
}

TEST_F(RealServerTest, SettingsChooseTheSchemeAndThePushSocket)
{
    // Each case pairs the settings with the root address, push host and push port expected from
    // them. A port in `host` stays in the root address but does not reach the push host, and an
    // IPv6 address loses its brackets there. Without `pushPort` the port is 41714, or 41715 when
    // `isTest` picks the test host.
    const std::pair<QByteArray, QString> cases[] = {
        {R"("host": "Duels.invalid")", "https://duels.invalid duels.invalid 41714"},
        {R"("host": "duels.invalid:41713", "useHTTPS": false)", "http://duels.invalid:41713 duels.invalid 41714"},
        {R"("host": "[::1]:41713", "pushPort": 9)", "http://[::1]:41713 ::1 9"},
        {R"("isTest": true, "testHost": "test.invalid", "pushHost": "push.invalid")",
         "https://test.invalid push.invalid 41715"},
    };
    for (const auto& [settings, expected] : cases) {
        restart(R"({"server": {)" + settings + "}}");
        const ServerEndpoint& endpoint = ServerEndpoint::instance();
        EXPECT_EQ(formatText("{0} {1} {2}", endpoint.rootUrl(), endpoint.pushHost(), endpoint.pushPort()), expected);
    }
}

TEST_F(RealServerTest, ABuiltInServerThatCannotStartIsMerelyDown)
{
    // A plain file takes the name of the folder in which the server keeps its data, so the server
    // cannot start. It has to be there before the server is first used; opening it would fail if
    // the folder already existed.
    QFile inTheWay(folder.filePath("server"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    sw().setServerUserId(3);
    ServerEndpoint::instance().restoreOwnUser();
    // The id is kept, unlike an id that a running server does not know: a server that is down
    // cannot say whose id it is, and dropping it would cost the learner the account.
    EXPECT_EQ(sw().getServerId(), 3);
    EXPECT_EQ(ask(updateUser).error, WWWError::ServerError);
    EXPECT_TRUE(askAccount<ForceUpdateInfo>(GetForceUpdate).error);
}

} // namespace
