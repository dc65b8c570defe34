/*
 * Drives the whole app through starts, restarts, focus changes and quits, and checks what the log,
 * the analytics, the stored progress and the screen show afterwards. The fixture's `app` plays the
 * device: settings, `beforeStart` and seeded progress have to be in place before the start that
 * should see them. The data folder outlives a restart, so a later run finds what an earlier one
 * left. Tests that damage the progress file by hand do so before a start or after a quit. The last
 * test needs no fixture and runs the real program as a child process, to check its exit code and
 * its complaint.
 */
#include "support/AppTest.h"

#include "app/base/Logger.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "platform/analytics/AnalyticsBackEnds.h"
#include "storage/DBController.h"
#include "support/FakeHttpServer.h"
#include "support/fakes/FakeLocalNotifications.h"
#include "support/fakes/Provide.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>

#include <SQLiteCpp/Database.h>

#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace {

using LifeCycle = AppTest;
using testing::ElementsAre;

/// Fails unless each text stands in a line of `log` after the line that held the text before it.
void expectInOrder(const QStringList& log, const QStringList& texts)
{
    auto from = log.begin();
    for (const QString& text : texts) {
        // The search resumes at `from`, not at the beginning, so a text that stands in the log
        // only before its predecessor counts as missing.
        from = std::find_if(from, log.end(), [&](const QString& line) { return line.contains(text); });
        // On a miss this returns from the helper alone, before the increment below could step past
        // the end. The calling test goes on.
        ASSERT_NE(from, log.end()) << "missing, or before what should precede it: " << text.toStdString();
        // Steps past the line just matched, so that one line cannot serve two texts. A text listed
        // twice in a row needs two lines, as "_GetBattlesList relUrl" does below.
        ++from;
    }
}

QStringList linesSince(const AppDriver& app, qsizetype count)
{
    // `count` is the number of lines noted earlier; if none has come since, the list is empty.
    return app.log.lines().mid(count);
}

// The start-up, a focus loss and its regain each reach every service in their turn. A learner with a server user,
// so that the push socket, the duel lists and the log-in all have work to do.
TEST_F(LifeCycle, StartUpFocusLossAndRegainReachTheServicesInTurn)
{
    // It fails, so that each start asks again and says so.
    FakeHttpServer geolocation;
    geolocation.answer(FakeHttpServer::reply(500));
    app.settings = {formatText(R"({"geolocation": {"url": "{0}/where"}})", geolocation.url()).toUtf8()};
    startAsReturningLearner();
    // The restart below is to log in a user that the server already knows, so the first run has to
    // last until the id has arrived.
    app.runUntil([] { return sw().getServerId() > 0; });
    // Taken before the restart, so that the same messages from the first run cannot satisfy the
    // expectations.
    qsizetype seen = app.log.lines().size();
    app.restart();
    expectInOrder(linesSince(app, seen), {
                                             "Analytics | Start Init Firebase",
                                             "DBController::connect",
                                             "Localization load db",
                                             "Server | GET /settings",
                                             "InitScript | No need force update",
                                             "GetGeoString | API Limit reached 2",
                                             "AdsController | Init",
                                             "InitScript | StartGame | start",
                                             "CopyQuestionsDB |",
                                             "Notifications | Init |",
                                             "Analytics | _SendEvent | second_splash",
                                             "InitScript | StartGame | localization loded",
                                             "InitScript | StartGame | TTS Init",
                                             "ConfigManager::StartUnit",
                                             "InitScript | StartGame | map db and shop",
                                             "InitScript | StartGame | push db connected",
                                             "InitScript | StartGame | search word created",
                                             // The duel lists, online and the bot's, then the activity start.
                                             "_GetBattlesList relUrl",
                                             "_GetBattlesList relUrl",
                                             "min ver =",
                                             "realLogName =",
                                             "InitScript | else | loginUser",
                                             "InitScript | StartGame | finish",
                                         });
    // Checked apart from the ordered list, so the connection may be reported at any point of the
    // start.
    EXPECT_TRUE(linesSince(app, seen).join('\n').contains("tcp_Client.Connected"));

    app.runFor(1);
    seen = app.log.lines().size();
    app.setFocused(false);
    expectInOrder(linesSince(app, seen), {
                                             "closeApp | localTime",
                                             "closeApp | gameTime",
                                             "closeApp | sessionTime",
                                             "SendTestPush",
                                             "disconnecting",
                                         });

    // A new mark is needed here: the lines expected on regaining the focus also stand in the log
    // of the start.
    seen = app.log.lines().size();
    app.setFocused(true);
    app.runFor(1);
    expectInOrder(linesSince(app, seen), {
                                             "clearLocalNotifications",
                                             "_GetBattlesList relUrl",
                                             "min ver =",
                                             "realLogName =",
                                             "InitScript | else | loginUser",
                                         });
    EXPECT_TRUE(linesSince(app, seen).join('\n').contains("tcp_Client.Connected"));
}

TEST_F(LifeCycle, FirstStartIsRecordedOnce)
{
    // After launch() and a single step the splash screen is still up, so the test can see it
    // before waiting for it to go.
    app.launch();
    app.step();
    EXPECT_TRUE(app.sees("Splash"));
    app.runUntil([&] { return !app.sees("Splash"); });
    EXPECT_EQ(sw().getFirstStartTime().date(), DateTime(2027, 3, 10));
    EXPECT_EQ(sw().getCurrentWordsCategory(), "travel");
    EXPECT_TRUE(QFile::exists(Logger::getLogPath(2)));
    EXPECT_EQ(app.events("second_splash").at(0)["session_number"], "1");
    for (const char* mark : {"start", "localization loded", "map created", "finish"})
        EXPECT_TRUE(app.events("load_time_info").at(0).contains(mark)) << mark;
    EXPECT_TRUE(app.log.contains("InitScript | StartGame | finish"));

    // Two days on, the second run must neither report a first start again nor move the stored date
    // from 10 March.
    app.restartAt({2027, 3, 12, 9, 0});
    EXPECT_EQ(app.events("first_start").size(), 1u);
    EXPECT_EQ(sw().getFirstStartTime().date(), DateTime(2027, 3, 10));
}

// What the back end's file says of the learner, run by run: each "set" user property, in the order written.
QStringList userPropertiesIn(const QString& dataFolder, const QString& property)
{
    // A file that cannot be opened gives an empty list, and so does a property that was never set.
    QFile file(dataFolder + "/analytics/Amplitude.jsonl");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // A line that is not a JSON object, such as the empty piece after the last line break,
        // parses to an empty object. It has no "kind" and is passed over.
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record["kind"] == "set" && record["name"] == property)
            values << record["params"]["value"].toVariant().toString();
    }
    return values;
}

TEST_F(LifeCycle, AnUnknownAnalyticsBackEndIsNamedInEachSessionsLogFile)
{
    app.settings << R"({"analytics": {"backEnds": ["Amplitude", "Bogus"]}})";
    // Each start has its own session number and so its own log file. The second round shows that
    // the complaint is repeated, not made once per folder.
    for (int run = 0; run < 2; ++run) {
        app.start();
        QFile file(Logger::getLogPath(sw().getSessionNumber()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(R"(Analytics | There is no back end "Bogus")"));
    }
    EXPECT_FALSE(app.log.contains(R"(back end "Amplitude")"));
}

TEST_F(LifeCycle, EveryRunTellsTheLearnersCohortFromTheFirstOn)
{
    // said() reads a file that the back ends write, so the ones made by create() are provided
    // before the start.
    app.beforeStart = [] { AnalyticsBackEnds::provide(AnalyticsBackEnds::create()); };
    app.start();
    // Reads the file anew at each call, so after the restart the lists hold the values of both
    // runs, the oldest first.
    const auto said = [&](const QString& property) { return userPropertiesIn(app.options.dataFolder, property); };
    EXPECT_THAT(said("DayNumber"), ElementsAre("0"));
    EXPECT_THAT(said("FirstSeen"), ElementsAre("2027-03-10"));
    ASSERT_EQ(said("FirstStartTime").size(), 1);
    EXPECT_THAT(said("FirstStartTime")[0].toStdString(), testing::StartsWith("10/3/2027 12:00:"));
    EXPECT_THAT(said("SessionNumber"), ElementsAre("1"));

    app.restartAt({2027, 3, 12, 9, 0});
    // Whole days since the first start count, not dates: from 10 March 12:00 to 12 March 9:00 is
    // 45 hours, which gives 1 although the date has moved by two.
    EXPECT_THAT(said("DayNumber"), ElementsAre("0", "1"));
    EXPECT_THAT(said("FirstSeen"), ElementsAre("2027-03-10", "2027-03-10"));
    EXPECT_THAT(said("SessionNumber"), ElementsAre("1", "2"));
}

// Whatever a damaged setting holds, a used folder stays used: no start after the damage counts as the first, so the
// migrations run, the first start keeps its time and the sessions go on counting.
TEST_F(LifeCycle, NoDamagedSettingMakesAUsedFolderLookNew)
{
    // The session number becomes text, empty text, NULL, a number too large for 64 bits, the
    // largest 32-bit integer (which has no successor), zero and a negative number. The last entry
    // also writes the first start's time in another format, hence its false.
    const std::pair<const char*, bool> damages[] = {
        // The statements, and whether they leave the first start's time readable.
        {"UPDATE SettingsValues SET intValue='x' WHERE key='SessionNumber'", true},
        {"UPDATE SettingsValues SET intValue='' WHERE key='SessionNumber'", true},
        {"UPDATE SettingsValues SET intValue=NULL WHERE key='SessionNumber'", true},
        {"UPDATE SettingsValues SET intValue=99999999999999999999 WHERE key='SessionNumber'", true},
        {"UPDATE SettingsValues SET intValue=2147483647 WHERE key='SessionNumber'", true},
        {"UPDATE SettingsValues SET intValue=0 WHERE key='SessionNumber'", true},
        {"UPDATE SettingsValues SET intValue=-1 WHERE key='SessionNumber';"
         "UPDATE SettingsValues SET dtValue='10.03.2027 12:00' WHERE key='FirstStartTime'",
         false},
    };
    for (const auto& [damage, keepsFirstStart] : damages) {
        SCOPED_TRACE(damage);
        // Every damage gets a device of its own, so that no round meets what the one before it
        // left.
        app.switchDevice();
        app.seedReturningLearner();
        DateTime firstStart;
        // Read while the setting is still sound, as the value to compare with after the damage.
        app.seed([&] { firstStart = sw().getFirstStartTime(); });
        // The database is a temporary that closes at the end of this statement, so the app does
        // not find it open. exec() runs all statements in the text, which the last entry relies
        // on.
        SQLite::Database(app.options.dataFolder.toStdString() + "/questionsDB.db3", SQLite::OPEN_READWRITE)
            .exec(damage);
        const qsizetype seen = app.log.lines().size();

        app.start();
        // A second start, a day later, shows that the first one left a sound setting behind and
        // did not merely get through once.
        app.restartAt(Clock::now().addDays(1));
        const QString since = linesSince(app, seen).join('\n');
        EXPECT_FALSE(since.contains("InitScript | StartGame | first start"));
        EXPECT_FALSE(since.contains("(InitScript.Instance.FirstStart)"));
        EXPECT_GT(sw().getSessionNumber(), 1);
        // Where the time itself was damaged, it can only be rebuilt, so a difference of less than
        // a day either way is accepted.
        if (keepsFirstStart)
            EXPECT_EQ(sw().getFirstStartTime(), firstStart);
        else
            EXPECT_LT(std::abs((sw().getFirstStartTime() - firstStart).totalDays()), 1);
    }
}

// An unreadable first start time is rebuilt from the earliest date that the progress holds, so the days of learning go
// on, and the days of the statistics with them.
TEST_F(LifeCycle, AnUnreadableFirstStartTimeIsRebuiltFromTheProgress)
{
    const char* damages[] = {
        "UPDATE SettingsValues SET dtValue='10.03.2027 12:00' WHERE key='FirstStartTime'",
        "UPDATE SettingsValues SET dtValue=NULL WHERE key='FirstStartTime'",
        "UPDATE SettingsValues SET dtValue=0 WHERE key='FirstStartTime'",
        "DELETE FROM SettingsValues WHERE key='FirstStartTime'",
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        app.switchDevice();
        app.beforeStart = [] { AnalyticsBackEnds::provide(AnalyticsBackEnds::create()); };
        const DateTime firstStart = Clock::now();
        app.start();
        // A minute of play and a loss of focus store time spent for this day. The same follows
        // after the restart, which makes the two days counted further down.
        app.runFor(60);
        app.setFocused(false);
        app.restartAt(firstStart.addDays(9.875));
        app.runFor(60);
        app.setFocused(false);
        app.quit();
        SQLite::Database(app.options.dataFolder.toStdString() + "/questionsDB.db3", SQLite::OPEN_READWRITE)
            .exec(damage);

        app.restartAt(firstStart.addDays(14.875));
        const QStringList days = userPropertiesIn(app.options.dataFolder, "DayNumber");
        // back() below must not be called on an empty list.
        ASSERT_FALSE(days.isEmpty());
        // 14.875 days have passed, which is 14 whole days if the time is rebuilt exactly. A
        // rebuilt time that lies between 0.125 and 1.125 days too early gives 15.
        EXPECT_THAT(days.back().toInt(), testing::AllOf(testing::Ge(14), testing::Le(15)));
        EXPECT_THAT(userPropertiesIn(app.options.dataFolder, "FirstSeen").back(),
                    testing::AnyOf(firstStart.toString("yyyy-MM-dd"), firstStart.addDays(-1).toString("yyyy-MM-dd")));
        // The minutes of the two earlier days are still there, ten and fifteen days ago.
        const std::vector<int> spent = DBController::Instance()->getTimeSpentStats();
        ASSERT_GE(spent.size(), 11);
        EXPECT_EQ(std::count_if(spent.begin(), spent.end(), [](int seconds) { return seconds >= 60; }), 2);
        app.restartAt(firstStart.addDays(15.875));
        // Exactly one day after the previous start the number must rise by exactly one, whichever
        // of the two values it had. A first start rebuilt differently at each start could break
        // this.
        EXPECT_EQ(userPropertiesIn(app.options.dataFolder, "DayNumber").back().toInt(), days.back().toInt() + 1);
    }
}

// What a kill during a transfer, or a received save with fewer sessions, leaves in the folder is gone after the next
// start, and the start writes nothing to standard output.
TEST_F(LifeCycle, AStartRemovesLeftoversAndPrintsNothing)
{
    startAsReturningLearner();
    app.quit();
    const QDir folder(app.options.dataFolder);
    const auto make = [&](const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left over");
    };
    // The saves follow one pattern: a number, a version, then date and time. The logs carry
    // numbers far above the current session. The names in `kept` resemble them, but have no
    // version and date, or no number.
    const QStringList leftovers{"17_1.4.2_29-12-26-10-15-03.db3", "17_1.4.2_29-12-26-10-15-03.db3-journal",
                                "0_1.4.2_01-01-27-00-00-00.db3", "Tarvelo_log_40.txt", "Tarvelo_log_41.txt"};
    const QStringList kept{"17_notes.db3", "Tarvelo_log_x.txt"};
    for (const QString& name : leftovers + kept)
        make(name);

    // Text still waiting in the buffer belongs to the real standard output and has to leave before
    // the descriptor is redirected.
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    QTemporaryFile printed;
    ASSERT_TRUE(printed.open());
    dup2(printed.handle(), STDOUT_FILENO);
    app.start();
    fflush(stdout);
    // The flush comes before this line, so that what the start left in the buffer goes to the
    // temporary file and not to the restored output.
    dup2(saved, STDOUT_FILENO);
    close(saved);

    EXPECT_EQ(printed.readAll(), "");
    for (const QString& name : leftovers)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();
    const int session = sw().getSessionNumber();
    // Makes sure that logs 40 and 41 belong neither to this session nor to a recent one, since the
    // logs of this session and the one before it must survive.
    ASSERT_LT(session, 38);
    EXPECT_TRUE(QFile::exists(Logger::getLogPath(session)));
    EXPECT_TRUE(QFile::exists(Logger::getLogPath(session - 1)));
}

TEST_F(LifeCycle, LosingFocusStoresTheClocksAndRegainingItBeginsASession)
{
    // Far beyond where a single-precision clock stands still.
    static constexpr int played = 2'000'000;
    // At this size a single-precision number moves in steps of 0.125, so adding a frame of 1/60
    // second, about 0.017, would round back to the same value.
    app.seed([] { sw().setGameTime(played); });
    startAsReturningLearner();
    const int session = sw().getSessionNumber();
    app.runFor(20);
    app.setFocused(false);
    EXPECT_NEAR(sw().getGameTime(), played + 20, 1);

    app.setFocused(true);
    app.runFor(10);
    // `session` was read before the focus was lost, so the one step up comes from regaining it,
    // without a restart.
    EXPECT_EQ(sw().getSessionNumber(), session + 1);
    EXPECT_TRUE(QFile::exists(Logger::getLogPath(session + 1)));
    app.restart();
    // The day's total takes in both stretches, 20 seconds before the loss and 10 after the return.
    // The last 10 are stored by the restart, as no focus loss precedes it.
    EXPECT_NEAR(DBController::Instance()->getTimeSpentStats().back(), 30, 2);
}

TEST_F(LifeCycle, AFailureOnReturningIsLoggedAndTheAppGoesOn)
{
    // Stands in for the notification service and throws when the app cancels its notifications,
    // which makes the return to the app fail part of the way.
    struct Refusing : FakeLocalNotifications {
        void cancelAll() override { throw Error("refused"); }
    };
    app.beforeStart = [] { provideFake<Refusing>(); };
    startAsReturningLearner();
    app.setFocused(false);
    app.setFocused(true);
    app.runFor(1);
    EXPECT_TRUE(app.log.contains("InitScript | OnApplicationFocus | refused"));
    // The answer to the back button shows that the app still takes input after the failure.
    app.back();
    EXPECT_EQ(app.currentWindow(), "TwoBtnPopUp");
}

TEST_F(LifeCycle, FailedStartUpSaysSoAndOffersAWayOut)
{
    // A folder that does not exist leaves the start without its shipped files.
    app.options.shippedFolder = app.options.dataFolder + "/missing";
    app.launch();
    app.runFor(1);
    EXPECT_EQ(app.text("OneButtonPopup/title"), "Tarvelo could not start");
    app.tap("OneButtonPopup/okButton");
    EXPECT_TRUE(Scene::current().quitRequested());
}

TEST_F(LifeCycle, LearnerIsToldOfADamagedProgressFile)
{
    QFile progress(app.options.dataFolder + "/questionsDB.db3");
    ASSERT_TRUE(progress.open(QIODevice::WriteOnly));
    // An SQLite file opens with a fixed header, so 8192 times the letter x is no database at all,
    // unlike the file with a lost table in the next test.
    progress.write(QByteArray(8192, 'x'));
    progress.close();
    app.start();
    EXPECT_EQ(app.text("TextPopUp/title"), localize("str_progress_set_aside_title").toUpper());
}

// A file that has lost a table is mended in place; the learner keeps the rest and is told which part of the progress
// could not be kept.
TEST_F(LifeCycle, LearnerIsToldWhatAMendedProgressFileLost)
{
    startAsReturningLearner();
    const int sessions = sw().getSessionNumber();
    app.quit();
    const QString progress = app.options.dataFolder + "/questionsDB.db3";
    {
        // The braces close the database before the app starts on the same file.
        SQLite::Database file(progress.toStdString(), SQLite::OPEN_READWRITE);
        file.exec("DROP TABLE ExamInfos");
    }
    app.start();
    EXPECT_EQ(app.text("TextPopUp/title"), localize("str_progress_repaired_title").toUpper());
    // The whole text is compared, so it has to name the lessons, the part kept in the dropped
    // table, and nothing else.
    EXPECT_EQ(app.text("TextPopUp/text"),
              localize("str_progress_repaired_text", localize("str_progress_part_lessons")));
    app.tap("TextPopUp/okButton");
    EXPECT_EQ(app.currentWindow(), "MainWin");
    // Counting on from the earlier sessions shows that the file was mended, not replaced by a new
    // one.
    EXPECT_EQ(sw().getSessionNumber(), sessions + 1);
    app.quit();

    app.start();
    EXPECT_EQ(app.currentWindow(), "MainWin");
    // The notice appears once: the mended file passes the next start without a word.
    EXPECT_FALSE(app.sees("TextPopUp/title"));
}

TEST(CommandLine, WhateverPreventsAStartIsOneLineAndAFailure)
{
    const QTemporaryDir folder;
    const auto file = [&](const QString& name, const QByteArray& contents) {
        // The file is closed, and its contents written out, when this object goes at the end of
        // the lambda, before the program is run.
        QFile created(folder.filePath(name));
        created.open(QIODevice::WriteOnly);
        created.write(contents);
        return created.fileName();
    };
    // A folder that nobody holds, so that the cases using it fail on their settings file and not
    // on the lock.
    const QString free = folder.filePath("free");
    QFile lock(file("tarvelo.lock", {}));
    // The lock lasts as long as `lock` stays open, so it holds through all the cases. The child
    // opens the file for itself and is refused even though this process started it.
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly) && flock(lock.handle(), LOCK_EX) == 0);

    // The settings files are created while this table is built. In the case with "plain", the data
    // folder would lie below an ordinary file, where no folder can be made.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"--data-dir", free, "--config", folder.filePath("absent.json")}, "cannot use the settings file"},
        {{"--data-dir", free, "--config", file("broken.json", "{")}, "cannot use the settings file"},
        {{"--data-dir", free, "--config", file("typo.json", R"({"testMod": true})")}, "no setting \"testMod\""},
        {{"--data-dir", free, "--config", file("negative.json", R"({"timeouts": {"request": -1}})")},
         "the setting \"timeouts.request\" takes a number above 0"},
        {{"--data-dir", file("plain", {}) + "/below"}, "cannot write to the data folder"},
        {{"--data-dir", folder.path()}, "in use by another"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/tarvelo", arguments);
        ASSERT_TRUE(program.waitForFinished());
        const QByteArray said = program.readAllStandardError();
        EXPECT_NE(program.exitCode(), 0);
        // A single line break means a single line: neither a second message nor a usage text may
        // follow the complaint.
        EXPECT_EQ(said.count('\n'), 1) << said.constData();
        EXPECT_THAT(said.constData(), testing::HasSubstr(complaint));
    }
}

} // namespace
