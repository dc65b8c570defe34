/*
 * Runs connector calls against a fake HTTP server and checks the requests that it recorded. A test
 * may queue a reply with server.answer, makes its call through ask or askAccount, and then reads
 * lastRequest, so a check has to come before the next call. The expected signature is rebuilt from
 * the nonce in the recorded request, while file digests are computed from the test's own bytes.
 * Some tests also read the log, to see that tokens, passwords and signatures stay out of it.
 */
#include "duels/model/ChallengesInfo.h"
#include "server/ClientTest.h"
#include "server/accounts/AccountRequest.h"
#include "server/http/WebLoader.h"

#include <QProcess>

#include <nlohmann/json.hpp>

using namespace Quorvin;
using namespace ServerConnector;
using testing::HasSubstr;

namespace {

// With -r the tool prints the hex digest, a space and the file name, so the text before the first
// space is the digest. If the tool does not start, the output is empty, split still gives one
// empty element, and first() stays valid.
QByteArray openssl(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start("openssl", QStringList{"dgst", "-r"} + arguments);
    process.write(input);
    // openssl reads its input to the end; with the channel left open it would wait for more until
    // waitForFinished timed out.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished()) << "openssl did not run";
    return process.readAllStandardOutput().split(' ').first();
}

// Returns lower-case hex text, so the nested digests below hash that text and not the 16 raw
// bytes.
QByteArray md5(const QByteArray& input)
{
    return openssl({"-md5"}, input);
}

/// The bytes that the app sends, against digests that openssl computes.
class WireTest : public FakeServerTest {
protected:
    // Rebuilds the HMAC-SHA256 over nonce, method, full URL and signed body, joined without
    // separators. The signed body is a separate parameter because it can differ from the bytes
    // sent: uploads sign their data hash, and account calls sign an ASCII form.
    void expectSigned(const QByteArray& method, const QByteArray& path, const QByteArray& signedBody)
    {
        const FakeHttpServer::Request request = lastRequest();
        const QByteArray random = request.headers["access-rnd"];
        EXPECT_EQ(request.method + ' ' + request.path, method + ' ' + path);
        EXPECT_THAT(random.toStdString(), testing::MatchesRegex("[a-z0-9]{10}"));
        EXPECT_EQ(request.headers["access-hash"], openssl({"-sha256", "-hmac", FakeHttpServer::signingKey},
                                                          random + method + server.url().toUtf8() + path + signedBody));
    }

    // For requests that sign exactly what they send; GET and DELETE leave the body empty.
    void expectSent(const QByteArray& method, const QByteArray& path, const QByteArray& body = {})
    {
        EXPECT_EQ(lastRequest().body.toStdString(), body.toStdString());
        expectSigned(method, path, body);
    }

    // Gives the local UTC offset on a fixed day, such as +03:00. Qt writes a zero offset as Z,
    // which has to become +00:00 first, or the last six characters would be part of the time.
    static std::string timezone()
    {
        const QDateTime local(QDate(2027, 3, 10), QTime(12, 0));
        return local.toOffsetFromUtc(local.offsetFromUtc())
            .toString(Qt::ISODate)
            .replace("Z", "+00:00")
            .right(6)
            .toStdString();
    }
};

TEST_F(WireTest, EveryVerbIsSignedOverItsUrlAndBody)
{
    ask(UpdatePvpPos);
    expectSent("GET", "/users/7?fields=online_rating,offline_rating");
    // A POST without data still sends {}, and the signature covers those two bytes.
    ask(addPvpScore, 35);
    expectSent("POST", "/users/increase-score/7/score/35", "{}");
    EXPECT_EQ(lastRequest().headers["content-type"], "application/json");
    ask(setChatMessageViewed, std::vector{12, 15, 20});
    expectSent("PUT", "/chat/seen", R"({"ids":"12, 15, 20"})");
    ask(DeleteMatch, 3);
    expectSent("DELETE", "/battles/3");
    ask(sendChatMessage, 9, QString("Я \"é\"\n\x7f😀/"), 0);
    expectSent("POST", "/chat",
               R"({"sender_id":7,"recipient_id":9,"seen":false,"text":"\u042f \"\u00e9\"\n\u007f\ud83d\ude00/",)"
               R"("battle_id":0})");
}

TEST_F(WireTest, ProfilesKeepTheirKeyOrderAndDropEmptyTexts)
{
    const QByteArray zone = QByteArray::fromStdString(timezone());
    // Name, avatar and push token are still unset, so their keys are missing from the first body.
    // Bodies are compared as text, which makes the key order part of the check.
    sw().setRankId("rank_1");
    // The server may send the new id as a string; the call still has to answer with the number 15.
    server.answer(FakeHttpServer::reply(201, R"({"id":"15"})"));
    EXPECT_EQ(ask<int>(createUser).value, 15);
    expectSent("POST", "/users",
               R"({"created":"0001-01-01","halo_id":0,"rank_id":"rank_1","timezone":")" + zone +
                   R"(","sessions_count":1,"platform":"android","course":1,"language":"ru","push_notification":true,)"
                   R"("token_active":false})");

    sw().setPlayerName("Ana");
    sw().setPlayerAvatar("otter");
    sw().setPushToken("push-secret");
    sw().setPvpRightAnswersCoint(8);
    sw().setRaitingPvpType(GameType::GameTypeSound);
    ask(updateUserOfflinePvp);
    expectSent("PUT", "/users/7",
               R"({"user_avatar":"otter","player_name":"Ana","halo_id":0,"rank_id":"rank_1","timezone":")" + zone +
                   R"(","sessions_count":1,"language":"ru","course":1,"push_notification":true,)"
                   R"("push_token":"push-secret","learned_words":0,"pvp_right_answers_count":8,"rating_pvp_type":3,)"
                   R"("token_active":true})");
    EXPECT_FALSE(log.contains("push-secret"));
    EXPECT_FALSE(log.contains(lastRequest().headers["access-hash"]));
}

TEST_F(WireTest, ABattleCarriesItsDuelAsOneText)
{
    ChallengesInfo battle(true);
    battle.id = "abc";
    battle.serverId = 4;
    battle.player1ServId = ownId;
    battle.player2ServId = 9;
    ask(setButtleStep, battle);
    // The battle's own text travels as a JSON string inside the JSON body. Escaping just the
    // quotes is enough for the expected value as long as that text holds no backslash or control
    // character.
    expectSent("PUT", "/battles/4",
               R"({"client_id":"abc","user_1_id":7,"user_2_id":9,"is_offline_pvp":true,"quiz_type":0,"state_type":8,)"
               R"("last_change_time":")" +
                   Clock::utcNow().toString("yyyy-MM-dd").toUtf8() + R"(","full_data":")" +
                   battle.ToString().replace('"', "\\\"").toUtf8() + "\"}");
}

TEST_F(WireTest, AccountBodiesGoOutAsUtf8AndAreSignedAsAscii)
{
    askAccount<LoginResponse>(QuorvinServer::LoginViaEmail, EmailData{"a@b.c", "ключ1😀"});
    EXPECT_EQ(lastRequest().body, R"({"email":"a@b.c","password":"ключ1😀","clientVersion":null})");
    // The signature sees one question mark per UTF-16 unit outside ASCII: four for the Cyrillic
    // letters and two for the emoji, which is a surrogate pair.
    expectSigned("PUT", "/users/log-in-by-email", R"({"email":"a@b.c","password":"????1??","clientVersion":null})");

    // A registration names the device's user, which a server that does not know the field passes by.
    askAccount<LoginResponse>(QuorvinServer::RegisterViaEmail, EmailData{"a@b.c", "otter1", 7});
    expectSent("POST", "/users/register-by-email",
               R"({"email":"a@b.c","password":"otter1","clientVersion":null,"id":7})");

    // An absent address is sent as null, unlike the id of EmailData, whose key disappears when it
    // is not given.
    askAccount<LoginResponse>(QuorvinServer::LoginViaSocial, VkData{7, 55, {}, "5.0.0", "vk-secret"});
    expectSent("PUT", "/users/sign-in-by-social-network",
               R"({"id":7,"vkontakteUserId":55,"vkontakteEmail":null,"clientVersion":"5.0.0",)"
               R"("vkontakteAccessToken":"vk-secret"})");
    EXPECT_FALSE(log.contains("vk-secret") || log.contains("ключ"));
}

TEST_F(WireTest, EachKindOfUploadHasItsOwnDataHash)
{
    // The explicit size keeps the bytes after the embedded zero, which a plain C string would cut
    // off.
    const QByteArray file("pa\0ck\xff", 6);
    ask<nlohmann::ordered_json>(uploadFileSave, QString("устройство"), file);
    // A save's hash covers the hex digest of the file, the app version and the device name in
    // UTF-8. That hash is signed in place of the multipart body.
    const QByteArray transferHash = md5(md5(file) + "5.0.0устройство");
    EXPECT_EQ(lastRequest().headers["data-hash"], transferHash);
    expectSigned("POST", "/dumps/upload/7", transferHash);
    EXPECT_THAT(lastRequest().body.toStdString(), HasSubstr(R"(name="dump"; filename="save.gz")"));

    Request upload{.Query = server.url() + "/saves", .RequestType = RequestType::POST, .UploadFile = true};
    upload.AddictionalData = {{"meta", "unsigned"}};
    // The list of bodies grows with each pass. One file gives its plain digest, two give the
    // digest of both digests joined, and the additional "meta" field enters neither.
    for (const QByteArray& expected : {md5(file), md5(md5(file) + md5(file))}) {
        upload.Bodies.push_back({"dump", "save.gz", file});
        askAccount<QByteArray>(MakeRequest, upload);
        EXPECT_EQ(lastRequest().headers["data-hash"], expected);
        expectSigned("POST", "/saves", expected);
    }
}

TEST_F(WireTest, APutReplyMustMatchItsDigest)
{
    const auto download = [this](int status, const QByteArray& headers) {
        server.answer(FakeHttpServer::reply(status, "save", headers));
        return ask<Download>(loadFileSave, QString("code"), QString("device")).value;
    };
    // A matching digest or none at all lets the data through. The comparison is case-sensitive, so
    // upper-case hex turns a 200 into a 400 without data, while a 404 keeps its own status.
    EXPECT_EQ(download(200, "Data-Hash: " + md5("save") + "\r\n"), Download(200, "save"));
    EXPECT_EQ(download(200, {}), Download(200, "save"));
    EXPECT_EQ(download(200, "Data-Hash: " + md5("save").toUpper() + "\r\n"), Download(400, {}));
    EXPECT_EQ(download(404, "Data-Hash: wrong\r\n"), Download(404, {}));
}

TEST_F(WireTest, TypedTextCannotChangeThePath)
{
    // The percent sign is itself encoded, so "%41" arrives as "%2541" and cannot turn into "A" on
    // the way.
    ask<QString>(checkVersionOfSave, QString("../a b?я#%41"));
    expectSent("GET", "/dumps/client-version/..%2Fa%20b%3F%D1%8F%23%2541");

    // Percent-encoding leaves dots alone, so these codes would still alter the path and are
    // refused instead.
    for (const QString code : {"", ".", ".."}) {
        EXPECT_EQ(ask<QString>(checkVersionOfSave, code).error, WWWError::WrongData);
        EXPECT_EQ(ask<Download>(loadFileSave, code, QString("device")).error, WWWError::WrongData);
        EXPECT_EQ(ask<Download>(loadFileSaveTS, code).error, WWWError::WrongData);
    }
    // An id must be a plain positive decimal: signs, blanks, a non-ASCII digit and a number beyond
    // 32 bits are refused.
    for (const QString id : {"", "0", "-1", "+1", " 1", "1\n", "1?x", "../settings", "٣", "99999999999"})
        EXPECT_EQ(ask<std::optional<UserInfo>>(FindById, id).error, WWWError::WrongData);
    // The single request is the encoded one from the start of the test; the refused calls sent
    // nothing.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(WireTest, TheTestServerHasItsOwnHostKeyAndHeader)
{
    for (const bool accessTest : {false, true}) {
        // The ordinary host cannot be resolved and the ordinary key is a different one, so the
        // check below passes only if the test host and test key are in use.
        restart(QString(R"({"server": {"isTest": true, "accessTest": %1, "host": "unused.invalid", "signingKey": "x",
                                       "testHost": "127.0.0.1:%2", "testSigningKey": "%3"}})")
                    .arg(accessTest ? "true" : "false", QString::number(server.port()), FakeHttpServer::signingKey)
                    .toUtf8());
        askAccount<ForceUpdateInfo>(QuorvinServer::GetForceUpdate);
        expectSent("GET", "/settings");
        EXPECT_EQ(lastRequest().headers.value("access-test"), accessTest ? "yes" : "");
        // Calls made through ask go without the header, even when accessTest is on.
        ask(UpdatePvpPos);
        EXPECT_FALSE(lastRequest().headers.contains("access-test"));
    }
}

TEST_F(WireTest, OnlyAReadableHigherMinimumRefusesThisVersion)
{
    // Paired with whether version 5.0.0 may run. Text before the JSON is skipped, an equal version
    // passes, and an unreadable reply does not lock the user out.
    const std::pair<QByteArray, bool> cases[] = {
        {R"({"version":"5.0.1"})", false},
        {R"(Notice: old {"version":"6.0.0"})", false},
        {R"({"version":"5.0.0"})", true},
        {R"({"version":"soon"})", true},
        {"{}", true},
        {"<html>", true},
        {"", true},
    };
    for (const auto& [reply, mayRun] : cases) {
        server.answer(FakeHttpServer::reply(200, reply));
        // Stays empty if the callback does not come, which fails the comparison for either
        // expected value.
        std::optional<bool> answer;
        WebLoader::checkVersion([&](bool accepted) { answer = accepted; });
        settle();
        EXPECT_EQ(answer, mayRun) << reply.toStdString();
    }
    // The version check has its own path and a form body, and goes out unsigned.
    EXPECT_EQ(lastRequest().path + ' ' + lastRequest().body, "/service.php action=get_minversion_english_game");
    EXPECT_FALSE(lastRequest().headers.contains("access-hash"));
}

} // namespace
