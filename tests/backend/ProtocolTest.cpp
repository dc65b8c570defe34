/*
 * Runs a backend server and checks the edges of its protocol: signed calls, refusals, malformed
 * requests, version notices, restarts, parallel callers and the trimming of reports. A test that
 * needs other settings writes them into the fixture's options and then calls restart(), which
 * brings up a server with them. Requests go out through the fixture's helpers, or as raw bytes
 * through exchange() and Wire, and answers are compared by status, body or header. Two tests also
 * look into the data directory itself.
 */
#include "BackendFixture.h"

#include <SQLiteCpp/Database.h>

#include <thread>

namespace backend::testing {
namespace {

using BackendProtocol = BackendFixture;

// The digests in this test come from "openssl dgst".
TEST_F(BackendProtocol, AcceptsSignaturesAndHashesComputedElsewhere)
{
    options.signingKey = "0123456789abcdef";
    options.publicUrl = "https://duel.example/";
    restart();
    // An Access-Hash depends on the key, the random text, the method, the public URL with path and
    // query, and the body of a call that is not a form. Changing one of these literals means
    // computing new digests.
    const auto signedWith = [](const char* hash, const char* dataHash = "") {
        return Fields{{"Access-Rnd", "abcde12345"}, {"Access-Hash", hash}, {"Data-Hash", dataHash}};
    };

    const Fields create = signedWith("3e45a2119b211244b56c85dfddac643fcbab74aee946e36566a5b7e649388a69");
    EXPECT_EQ(send("POST", "/users", create, R"({"player_name":"\u042f"})").status, 201);
    EXPECT_TRUE(isRefused(send("POST", "/users", create, R"({"player_name":"\u042e"})"), 401));

    const Fields places = signedWith("baef5d4c894721d51ac1e5e47b4d5cd4a15eb70623bd9df9628eea57e8f00fd7");
    EXPECT_EQ(send("GET", "/users/1?fields=online_rating,offline_rating", places, "").status, 200);
    // The query is signed too: the digest that has just passed fails without it, and on the next
    // line it fails for another method.
    EXPECT_TRUE(isRefused(send("GET", "/users/1", places, ""), 401));
    EXPECT_TRUE(isRefused(send("DELETE", "/users/1?fields=online_rating,offline_rating", places, ""), 401));
    EXPECT_TRUE(isRefused(send("GET", "/settings", {}, ""), 401));

    const Fields unicode = signedWith("cc4f1f712116ab4cc1ea08799e7a879f9b7753c40477028b0e8e1d673ba78a1e");
    const std::string account = R"({"email":"я@b.c","password":"парольa1","clientVersion":null})";
    EXPECT_EQ(send("POST", "/users/register-by-email", unicode, account).status, 200);

    const Fields transfer = signedWith("cd249dd41cf3a99753e91ad0b12b0e3a981d4926b1bf2d54317108c46bb76623",
                                       "3a74a1b509e5169782b3feae61a09ccb");
    const auto form = [](const char* save, const char* device) {
        return Fields{{"dump", save}, {"client_version", "1.2.3"}, {"device_hash", device}};
    };
    const Answer uploaded = sendForm("/dumps/upload/1", transfer, form("save", "phone"));
    // Access-Hash does not cover the form's fields, so it still matches here. Data-Hash is what
    // catches the altered save or device, hence 400 and not 401.
    EXPECT_TRUE(isRefused(sendForm("/dumps/upload/1", transfer, form("sav3", "phone")), 400));
    EXPECT_TRUE(isRefused(sendForm("/dumps/upload/1", transfer, form("save", "other")), 400));
    const Answer downloaded = put("/dumps/download/" + uploaded.json().value("code", ""), {{"device_hash", "new"}});
    // This is the same digest that the cloud upload below sends for the lone field "save": it
    // covers the save's bytes alone, while the transfer's digest also depends on the device.
    EXPECT_NE(downloaded.head.find("Data-Hash: 43389a43e03436257068e822871eee4c\r\n"), std::string::npos);

    const Fields cloud = signedWith("a4f48eb0853f16baeaddffa4500dc26633df4e35ad61ceeb713cf3dfb8cd1c07",
                                    "43389a43e03436257068e822871eee4c");
    EXPECT_EQ(sendForm("/saves/upload/1", cloud, {{"dump", "save"}}).status, 200);
    EXPECT_TRUE(isRefused(sendForm("/saves/upload/1", cloud, {{"dump", "sav3"}}), 400));
}

TEST_F(BackendProtocol, RefusesBadCallsWithAStatusInTheBody)
{
    newPlayer("Ana");
    // Ana is the only player, so /users/2 does not exist. The numbers probe different limits:
    // 99999999999 does not fit 32 bits, 18446744073709551615 is the largest value of 64 unsigned
    // bits, and a score of 2000000000 fits an int but is still refused. The 50,000 nested brackets
    // make a body of about 100 kB, which must fail as bad JSON (400), while 600,000 spaces fail
    // for their size (413).
    const struct {
        const char* method;
        const char* path;
        std::string body;
        int status;
    } cases[] = {
        {"GET", "/", "", 404},
        {"GET", "/users/-1", "", 404},
        {"GET", "/users/99999999999", "", 404},
        {"GET", "/users/{n}", "", 404},
        {"GET", "/users/1%20OR%201", "", 404},
        {"GET", "/dumps/client-version/..%2F..%FF", "", 404},
        {"GET", "/chat/1/2?page=x", "", 400},
        {"PATCH", "/users/1", "{}", 404},
        {"PUT", "/users/2", "{}", 404},
        {"PUT", "/users/1", "", 400},
        {"PUT", "/users/1", "[]", 400},
        {"PUT", "/users/1", R"({"course":"1"})", 400},
        {"PUT", "/users/1", R"({"course":18446744073709551615})", 400},
        {"PUT", "/users/1", "{\"player_name\":\"\xFF\"}", 400},
        {"PUT", "/users/1", R"({"course":)" + std::string(50'000, '[') + std::string(50'000, ']') + '}', 400},
        {"PUT", "/users/1", std::string(600'000, ' '), 413},
        {"POST", "/users/increase-score/1/score/2000000000", "{}", 400},
        {"POST", "/battles", "{}", 400},
        {"POST", "/chat", R"({"sender_id":1,"recipient_id":7,"text":""})", 404},
        {"PUT", "/chat/seen", R"({"ids":"1) OR (1"})", 400},
        {"PUT", "/users/sign-in-by-social-network", "{}", 400},
        {"POST", "/logs", "{}", 400},
        {"POST", "/service.php", "", 400},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(isRefused(call(each.method, each.path, each.body), each.status)) << each.method << each.path;
}

TEST_F(BackendProtocol, SurvivesWhatIsNotHttp)
{
    const std::string get = "GET /settings HTTP/1.1\r\n";
    const std::string form = "POST /saves/upload/1 HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n";
    const std::string longPart =
        "--b\r\nContent-Disposition: form-data; name=\"" + std::string(300'000, 'a') + "\"\r\n\r\n";
    // The first request holds a zero byte, so its length of 9 is given; without it the string
    // would end after three bytes. The ranges run backwards, overflow 64 bits or have thousands of
    // digits, and "zz" is no hexadecimal chunk size.
    const std::string requests[] = {
        std::string("\x16\x03\x01\0\xFF\r\n\r\n", 9),
        std::string(100'000, 'A'),
        get + "Range: bytes=900-5,99999999999999999999-\r\n\r\n",
        get + "Range: bytes=5000-6000,0-1\r\n\r\n",
        get + "Range: bytes=" + std::string(8000, '1') + "-\r\n\r\n",
        get + "X: " + std::string(50'000, 'x') + "\r\n\r\n",
        "POST /logs HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        // A body over the cap, on purpose.
        // NOLINTNEXTLINE(bugprone-string-constructor)
        "POST /logs HTTP/1.1\r\nContent-Length: 17000000\r\n\r\n" + std::string(17'000'000, 'x'),
        form + "Content-Length: 5\r\n\r\nhello",
        form + at("Content-Length: ", static_cast<int>(longPart.size())) + "\r\n\r\n" + longPart,
    };
    for (const std::string& request : requests) {
        const Answer answer = exchange(request);
        // The answer's own status is passed as the expected one, so any 4xx will do, as long as it
        // has the form of a refusal.
        EXPECT_TRUE(isRefused(answer, answer.status) && answer.status / 100 == 4)
            << request.substr(0, 70) << " -> " << answer.status << answer.body;
    }

    Wire stranger(server->pushPort());
    stranger.write("GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(stranger.readAll(), "");
    // The server still works, and the first id is still free, so none of the requests above
    // created a player.
    EXPECT_EQ(newPlayer("Ana"), 1);
}

TEST_F(BackendProtocol, TellsAppsToUpdate)
{
    options.requiredVersion = "2.0.0";
    options.outdatedVersion = "2.1.0";
    options.updateLink = "https://store.example/app";
    restart();
    EXPECT_EQ(get("/settings").json(), (Json{{"minimal_client_version", "2.1.0"},
                                             {"client_update_link", "https://store.example/app"},
                                             {"force_update_for_localization", "all"}}));
    const Answer legacy = send("POST", "/service.php", {{"Content-Type", "application/x-www-form-urlencoded"}},
                               "action=get_minversion_english_game");
    EXPECT_EQ(legacy.body, R"({"version":"2.0.0"})");
}

TEST_F(BackendProtocol, RestartKeepsKeyIdentityPortsAndDataAndWaitsForNoClient)
{
    const int ana = newPlayer("Ana");
    const std::string key = server->signingKey();
    const std::string identity = server->identity();
    // Carrying over the ports now in use makes the next server ask for the same ones. While this
    // one runs, a second with these options must throw.
    options.port = server->port();
    options.pushPort = server->pushPort();
    EXPECT_THROW(Server{options}, std::system_error);

    Wire push = openPushSocket(ana);
    // This request stops in the middle of a header. A restart that waited for open requests to
    // finish would hang here.
    Wire stalled(server->port());
    stalled.write("POST /users HTTP/1.1\r\nContent-Le");
    restart();
    EXPECT_EQ(push.readAll(), "");

    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(server->signingKey(), key);
    EXPECT_EQ(server->identity(), identity);
    EXPECT_EQ(get(at("/users/", ana)).json()["player_name"], "Ana");
    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir))
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;

    // A fresh data directory brings a new key and identity, which shows that both are kept there
    // and not derived from the options.
    options.dataDir = folder.filePath("another").toStdString();
    restart();
    EXPECT_NE(server->signingKey(), key);
    EXPECT_NE(server->identity(), identity);
}

TEST_F(BackendProtocol, ServesManyCallersAtOnce)
{
    const int ana = newPlayer("Ana");
    {
        // The jthreads join when this vector goes out of scope, so all 24 calls have ended before
        // the score is read: 24 times 5 is 120, and a lost update would leave less.
        std::vector<std::jthread> callers;
        for (int index = 0; index < 24; ++index)
            callers.emplace_back([&] { EXPECT_EQ(post(at("/users/increase-score/", ana) + "/score/5").status, 200); });
    }
    EXPECT_EQ(get(at("/users/", ana)).json()["score"], 120);
}

TEST_F(BackendProtocol, KeepsOnlyTheNewestReports)
{
    // Five reports of 200 letters reach 1000 bytes with their data alone. The oldest, "a", has to
    // go and four stay.
    options.reportBytesKept = 1000;
    restart();
    for (const char letter : std::string("abcde"))
        EXPECT_EQ(call("POST", "/logs", R"({"user_id":0,"data":")" + std::string(200, letter) + "\"}").status, 200);
    SQLite::Database database((options.dataDir / "server.db3").string());
    EXPECT_EQ(database.execAndGet("SELECT group_concat(substr(data, 1, 1), '') FROM reports").getString(), "bcde");
}

} // namespace
} // namespace backend::testing
