/*
 * Starts the app against its built-in server or a fake one and checks which server user it ends up
 * with, and that no state of the server, the network or the stored files keeps the learner out.
 * Settings, canned answers and damaged files have to be in place before the app starts, because
 * the start-up script reads them then. Most tests therefore go round a cycle of start, quit,
 * change something on disk or at the server, and start again. The id in the settings, the log and
 * the requests received tell whether a user was created, logged in or kept.
 */
#include "app/startup/InitScript.h"
#include "server/accounts/QuorvinServer.h"
#include "server/geo/GeoLocation.h"
#include "server/http/ServerEndpoint.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/FakeHttpServer.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"
#include "ui/overlay/Loader.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <SQLiteCpp/Database.h>

#include <random>

using testing::ElementsAre;

namespace {

class ServerStartUpJourney : public AppTest {
protected:
    ServerStartUpJourney()
    {
        // With a two-digit middle number, comparing by text and by number differ: as text "5.9.0"
        // would come after "5.10.0".
        app.options.version = "5.10.0";
        app.seedReturningLearner();
    }

    // Replaces the settings instead of adding to them, and sends the location look-up to the same
    // fake server under /where. It takes effect at the next start. A test that does not call it
    // runs on the built-in server.
    void useFakeServer(double timeout = 10)
    {
        app.settings = {server.settings(timeout),
                        formatText(R"({"geolocation": {"url": "{0}/where"}})", server.url()).toUtf8()};
    }

    /// Launches against a server with this update rule, and answers whether the update is offered.
    bool isUpdateOffered(const QString& minimalVersion, const QString& language)
    {
        const QString rule = formatText(R"({"minimal_client_version": "{0}", "force_update_for_localization": "{1}",
                                            "client_update_link": "https://example.org/new"})",
                                        minimalVersion, language);
        // The rule must be in place before the launch, since the app asks for /settings while it
        // starts.
        server.answer("/settings", FakeHttpServer::reply(200, rule.toUtf8()));
        app.launch();
        app.runFor(1);
        return app.seesText(localize("str_forceupdate_popup_header"));
    }

    // Needed after launch() when the update is offered, because the pop-up holds the start until
    // it is closed.
    void waitForStart()
    {
        app.runUntil([] { return InitScript::Instance()->isGameStarted; });
    }

    QByteArrayList requestedPaths() const
    {
        QByteArrayList paths;
        for (const FakeHttpServer::Request& request : server.requests())
            paths << request.path;
        return paths;
    }

    QString serverFile() const { return app.options.dataFolder + "/server/server.db3"; }

    static QByteArray contentsOf(const QString& path)
    {
        // A path that cannot be opened as a file gives an empty array instead of a failure.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT_TRUE leaves the function at once on failure, which is possible only because it
        // returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The app reaches it only after useFakeServer has put its address into the settings.
    FakeHttpServer server;
};

TEST_F(ServerStartUpJourney, TheBuiltInServerGivesAUserWhoLogsInFromThenOn)
{
    app.start();
    const int id = sw().getServerId();
    EXPECT_GT(id, 0);

    app.restart();
    EXPECT_EQ(sw().getServerId(), id);
    // The second start has to take the log-in branch with the stored id; creating a user again
    // would give another one.
    EXPECT_TRUE(app.log.contains("InitScript | else | loginUser " + toText(id)));
    EXPECT_FALSE(app.log.contains("loginUser | error1"));
}

TEST_F(ServerStartUpJourney, AFreshFolderFilesNoUserUnderAServerWithoutAName)
{
    app.settings << R"({"testMode": true})";
    app.start();
    const int id = sw().getServerId();
    ASSERT_GT(id, 0);
    QStringList keys;
    for (const SettingsValue& row : sw().getServerUsers())
        keys << row.key;
    // The record of the issuer is to be the only row. A user filed under some server's name would
    // add a second key and fail the comparison.
    EXPECT_EQ(keys, QStringList{"ServerUserIssuer"});
    // The label looks at the id once a second.
    app.runFor(1.1);
    EXPECT_TRUE(app.text("BuildInfo").endsWith("UserId: " + toText(id))) << qPrintable(app.text("BuildInfo"));
}

TEST_F(ServerStartUpJourney, TheServerUserOutlivesTheLossOfThePreferenceFile)
{
    app.start();
    const int id = sw().getServerId();
    // Set by hand so that the loop can show that the log-in method survives along with the id.
    sw().setLoginMethod(Quorvin::LoginMethod::Email);
    const QString preferences = app.options.dataFolder + "/preferences.json";
    // Bytes that are no JSON, an empty file, and valid JSON whose top level is an array where an
    // object is expected.
    const QByteArray damages[] = {"\x93\x07 not JSON {", "", "[]"};
    for (const QByteArray& damage : damages) {
        // The app is stopped before the file is overwritten, so that nothing it still writes can
        // replace the damage.
        app.quit();
        QFile file(preferences);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
        // Closing flushes the bytes to disk before the app reads the file.
        file.close();
        app.start();
        EXPECT_EQ(sw().getServerId(), id) << damage.toStdString();
        EXPECT_EQ(sw().getLoginMethod(), Quorvin::LoginMethod::Email);
    }
    QFile::remove(preferences);
    app.restart();
    EXPECT_EQ(sw().getServerId(), id);
    // The log spans all the starts of this test, and only the very first may have created a user.
    EXPECT_EQ(app.log.lines().filter("(servId <= 0) | createUser").size(), 1);
}

TEST_F(ServerStartUpJourney, AnUnreadableRecordOfTheIssuingServerKeepsTheServerUser)
{
    app.start();
    const int id = sw().getServerId();
    app.quit();
    // First no value at all, then a blob of two bytes in a column that is read as text.
    for (const char* damage : {"UPDATE SettingsValues SET strValue=NULL WHERE key='ServerUserIssuer'",
                               "UPDATE SettingsValues SET strValue=x'00ff' WHERE key='ServerUserIssuer'"}) {
        SCOPED_TRACE(damage);
        // The temporary connection is closed at the end of the statement, before the app opens the
        // same database.
        SQLite::Database(app.options.dataFolder.toStdString() + "/questionsDB.db3", SQLite::OPEN_READWRITE)
            .exec(damage);
        app.start();
        EXPECT_EQ(sw().getServerId(), id);
        // Each round ends with the app stopped, as the next one writes to the database from
        // outside.
        app.quit();
    }
    EXPECT_EQ(app.log.lines().filter("(servId <= 0) | createUser").size(), 1);
}

TEST_F(ServerStartUpJourney, AnEarlierVersionsServerUsersMoveOutOfThePreferences)
{
    app.start();
    const int id = sw().getServerId();
    const QString fake = "127.0.0.1:" + QString::number(server.port());
    // An earlier version kept in the preferences which server issued the user, and the users at the others.
    app.seed([&] {
        // The issuer is read here, before replaceServerUsers empties the rows it comes from. User
        // 41 is filed under the host and port of the fake server.
        QJsonObject kept{{"ServerUserIssuer", sw().getServerUserIssuer()},
                         {"ServerUserAt " + fake, 41},
                         {"LoginMethodAt " + fake, "Email"}};
        sw().replaceServerUsers({});
        QFile file(app.options.dataFolder + "/preferences.json");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QJsonObject earlier = QJsonDocument::fromJson(file.readAll()).object();
        // Copies the current preferences over the three entries, so a key present in both keeps
        // its current value.
        for (auto key = earlier.begin(); key != earlier.end(); ++key)
            kept.insert(key.key(), key.value());
        // Opening for reading and writing does not truncate, so the old text is cut away before
        // the merged one is written.
        file.resize(0);
        file.write(QJsonDocument(kept).toJson());
    });

    app.start();
    EXPECT_EQ(sw().getServerId(), id);
    const QString preferences = app.options.dataFolder + "/preferences.json";
    app.quit();
    QFile file(preferences);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The shared beginning covers both the issuer and the users kept per server; neither may stay
    // behind after the move.
    EXPECT_FALSE(file.readAll().contains("ServerUser"));

    useFakeServer();
    app.start();
    // Pointing the app at the fake server must bring up the user moved for that address, not the
    // built-in server's user.
    EXPECT_EQ(std::pair(sw().getServerId(), sw().getLoginMethod()), std::pair(41, Quorvin::LoginMethod::Email));
}

TEST_F(ServerStartUpJourney, TheBuiltInServerCopesWithAClockSetCenturiesAhead)
{
    app.start();
    const int id = sw().getServerId();
    // Past the year 2262, where a clock of nanoseconds ends.
    app.restartAt(DateTime(2300, 1, 1, 12, 0, 0));
    // The log-in has to work under the far date too, without a new user being created.
    EXPECT_EQ(sw().getServerId(), id);
    EXPECT_TRUE(app.log.contains("InitScript | else | loginUser " + toText(id)));
}

TEST_F(ServerStartUpJourney, AFailedCreationIsTriedAgainInTheNextSession)
{
    useFakeServer();
    server.answer("/where", FakeHttpServer::reply(200, R"({"location": {"country": {"code": "RU"}}})"));
    server.answer("/users", FakeHttpServer::reply(500));
    app.start();
    // The order is checked as well as the set: /users is asked once, and its failure neither
    // repeats the request nor stops the start.
    EXPECT_THAT(requestedPaths(), ElementsAre("/settings", "/where?key=", "/service.php", "/users", "/logs"));
    EXPECT_TRUE(GeoLocation::IsRuRegion());
    EXPECT_EQ(sw().getServerId(), 0);

    server.answer("/users", FakeHttpServer::reply(201, R"({"id": 12})"));
    // Leaving the app and coming back is enough to begin a new session; no restart is needed for
    // the second attempt.
    app.setFocused(false);
    app.setFocused(true);
    app.runFor(1);
    EXPECT_EQ(sw().getServerId(), 12);
}

TEST_F(ServerStartUpJourney, NeitherAHangingServerNorAMissingNetworkHoldsTheSplash)
{
    // The time-out is tiny, so each request to the hanging server fails soon and the start can go
    // on.
    useFakeServer(0.02);
    server.answer(FakeHttpServer::hang());
    app.start();
    EXPECT_TRUE(app.log.contains("GetGeoString | API Limit reached 2"));
    EXPECT_TRUE(app.log.contains("InitScript | createUser | error: ServerError"));
    // Without an answer about the minimal version, the installed one counts as good enough.
    EXPECT_TRUE(sw().getVersionIsOk());

    // An optional tells "no answer yet" from the answer false. It is declared before the caller
    // and so destroyed after it, as the callback writes to it.
    std::optional<bool> available;
    Owner caller;
    caller.startRoutine(Quorvin::QuorvinServer::CheckServerAvaliable([&](bool answer) { available = answer; }, true));
    EXPECT_TRUE(Quorvin::Loader::isShown());
    app.runFor(0.2);
    EXPECT_EQ(available, false);
    EXPECT_FALSE(Quorvin::Loader::isShown());

    app.beforeStart = [] { provideFake<FakeNetwork>()->isOnline = false; };
    app.restart();
    EXPECT_TRUE(app.log.contains("InitScript | No internet, skip force update check"));
}

TEST_F(ServerStartUpJourney, AnUpdateIsOfferedButNeverEnforced)
{
    useFakeServer();
    // The app is 5.10.0, so minimal versions 5.1.0 and 5.9.0 are already met. The third rule names
    // the app's own version but a language that is not the learner's.
    EXPECT_FALSE(isUpdateOffered("5.1.0", "all"));
    EXPECT_FALSE(isUpdateOffered("5.9.0", "all")) << "versions are compared by their numbers, not as text";
    EXPECT_FALSE(isUpdateOffered("5.10.0", "es"));

    ASSERT_TRUE(isUpdateOffered("5.10.0", "RU")) << "the minimal version itself is offered the update";
    // The start waits behind the offer. Going back closes it and lets the game begin, and no link
    // is opened.
    EXPECT_FALSE(InitScript::Instance()->isGameStarted);
    app.back();
    waitForStart();
    EXPECT_THAT(app.device.desktop->opened, testing::IsEmpty());

    ASSERT_TRUE(isUpdateOffered("5.11.0", "all"));
    app.tapText(localize("str_forceupdate_popup_btn"));
    waitForStart();
    EXPECT_THAT(app.device.desktop->opened, ElementsAre("https://example.org/new"));
}

// Whatever has become of the built-in server's file, it is kept aside as it is, the server starts afresh and gives the
// learner a new player, and the learner reads that the local accounts were reset; the next start says nothing more.
TEST_F(ServerStartUpJourney, ADamagedBuiltInServerFileIsSetAsideAndTheServerStartsAfresh)
{
    // Each entry pairs a name for the failure trace with a function that spoils the file at the
    // given path.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> damages{
        {"truncated", [](const QString& file) { QFile(file).resize(QFileInfo(file).size() / 2); }},
        {"zeroed", [](const QString& file) { writeFile(file, QByteArray(int(QFileInfo(file).size()), '\0')); }},
        {"random bytes",
         [](const QString& file) {
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 random(7);
             QByteArray bytes(int(QFileInfo(file).size()), '\0');
             for (char& byte : bytes)
                 byte = char(random());
             writeFile(file, bytes);
         }},
        {"a folder",
         [](const QString& file) {
             // The file gives way to a folder of the same name, which has a subfolder and so is
             // not empty.
             QFile::remove(file);
             QDir().mkpath(file + "/inside");
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Every kind of damage gets a device of its own, which is why the file set aside is
        // numbered 1 each time.
        app.switchDevice();
        app.seedReturningLearner();
        app.start();
        const QString firstServer = sw().getServerUserIssuer();
        app.quit();
        damage(serverFile());
        // Read after the damage and before the start, to show that the file is moved aside without
        // a byte changed.
        const QByteArray damaged = contentsOf(serverFile());

        app.start();
        EXPECT_EQ(app.text("TextPopUp/text"), localize("str_server_reset_text", "server.db3.unreadable-1"));
        EXPECT_EQ(contentsOf(serverFile() + ".unreadable-1"), damaged);
        ASSERT_TRUE(ServerEndpoint::instance().builtInServer());
        EXPECT_GT(sw().getServerId(), 0);
        // A different issuer shows that a new server was set up, even if it happens to hand out
        // the same user id.
        EXPECT_NE(sw().getServerUserIssuer(), firstServer);
        app.back();
        app.tap("duelsButton");
        // The new user has no player yet, so the duels button leads to the choice of a name.
        EXPECT_EQ(app.currentWindow(), "SetPlayerNamePopup");

        app.restart();
        EXPECT_FALSE(app.seesText(localize("str_server_reset_text", "server.db3.unreadable-1")));
        // A second file set aside would mean that the fresh server file was found unreadable as
        // well.
        EXPECT_FALSE(QFileInfo::exists(serverFile() + ".unreadable-2"));
    }
}

// A server file of a newer release is left as it is, and each way to the server says so, rather than that the internet
// or the server has failed.
TEST_F(ServerStartUpJourney, ABuiltInServerFileOfANewerReleaseIsLeftAloneAndNamedAsTheCause)
{
    app.start();
    app.quit();
    // user_version is a number that SQLite keeps in the file for the application's use; 99 makes
    // the file look newer than the app.
    SQLite::Database(serverFile().toStdString(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99");
    // Taken after the change of version, so that the comparison at the end covers only what the
    // app does.
    const QByteArray newer = contentsOf(serverFile());

    app.start();
    // The learner still reaches the map; the cause is named only when a new player is to be
    // registered with the server.
    EXPECT_EQ(app.currentWindow(), "MainWin");
    app.tap("duelsButton");
    app.type("nameInput", "Лена");
    app.tap("SetPlayerNamePopup/okButton");
    app.tap("avatars/avatar_cat");
    app.tap("AvatarChoiseWin/okButton");
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_server_newer_text"));
    app.quit();
    // Compared after quitting, so that anything written while closing would show too.
    EXPECT_EQ(contentsOf(serverFile()), newer);
    EXPECT_FALSE(QFileInfo::exists(serverFile() + ".unreadable-1"));
}

} // namespace
