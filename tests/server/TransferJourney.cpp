/*
 * Plays transfers through the app's own screens, from one device to the next. TransferJourney runs
 * against a real server that outlives each switch of device, so a code uploaded on one can be
 * typed on another. TransferFailureJourney gives each round a fake server and breaks it once the
 * app is running. On each device the progress is seeded before the app starts, because the start
 * is what reads the settings and registers the learner.
 */
#include "app/base/Session.h"
#include "backend/Server.h"
#include "duels/PVPController.h"
#include "duels/model/ChallengesInfo.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "storage/saves/SaveArchive.h"
#include "support/AppTest.h"
#include "support/FakeHttpServer.h"
#include "support/RealTimeWait.h"
#include "support/SeededProgress.h"
#include "support/ShownLanguage.h"
#include "support/fakes/FakeDesktop.h"
#include "ui/UIManager.h"
#include "ui/overlay/Loader.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

using testing::HasSubstr;
using testing::SizeIs;

namespace {

/// Devices that share one real server on loopback, which lets a transfer code be used on one other device.
class TransferJourney : public AppTest {
protected:
    TransferJourney()
        : server({.dataDir = serverFolder.path().toStdString(), .requiredVersion = "1.0.0", .deviceLimit = 1})
    {
        // The settings carry the port and key of the server, so they can only be written once it
        // has been built.
        app.settings << settingsOf(server);
    }

    static QByteArray settingsOf(const backend::Server& server)
    {
        // Only the numbered placeholders are filled in, and the other braces are the JSON's own.
        // The push port stands without quotes because it is a number.
        return formatText(R"({"server": {"host": "127.0.0.1:{0}", "signingKey": "{1}", "pushPort": {2}}})",
                          server.port(), QString::fromStdString(server.signingKey()), server.pushPort())
            .toUtf8();
    }

    /// Starts a device that has registered with the server, on its profile.
    void startOnProfile()
    {
        app.start();
        // An upload needs a server user, so nothing else is tried until the registration has
        // brought an id.
        app.runUntil([] { return sw().getServerId() > 0; });
        // The start may leave a pop-up in front, which has to go before the profile can be used.
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
        UIManager::Show(WindowType::WindowTypeProfile);
        app.settle();
    }

    /// The code that the upload pop-up shows.
    QString uploadProgress()
    {
        app.tap("sendSaveButton");
        app.tap("uploadButton");
        // The label can be on screen while it is still empty, so both conditions are awaited.
        app.runUntil([this] { return app.sees("codeLabel") && !app.text("codeLabel").isEmpty(); });
        EXPECT_FALSE(Quorvin::Loader::isShown());
        return app.text("codeLabel");
    }

    void typeCode(const QString& code)
    {
        app.tap("receiveSaveButton");
        app.type("codeInput", code);
        app.tap("okButton");
        // The loader goes away whether the save was loaded or refused, so the caller has to check
        // which of the two happened.
        app.runUntil([] { return !Quorvin::Loader::isShown(); });
        app.settle();
    }

    // Has to stay above server, whose constructor is given this path. Members are built in the
    // order of declaration and destroyed in reverse, so the folder also outlives the server.
    QTemporaryDir serverFolder;
    backend::Server server;
};

TEST_F(TransferJourney, ProgressMovesByCodeToAsManyDevicesAsTheServerAllows)
{
    app.seedReturningLearner();
    app.seed([] {
        SeededProgress::learnLesson(1);
        sw().setPlayerName("Ана");
    });
    startOnProfile();
    const int ownId = sw().getServerId();
    const QString code = uploadProgress();

    // The new device starts with progress of its own, while the server keeps the uploaded save.
    app.switchDevice();
    app.seedReturningLearner();
    startOnProfile();
    const int secondId = sw().getServerId();
    // Without this wait, the later check that secondId is offline could pass for a user who had
    // never come online.
    ASSERT_TRUE(waitInRealTime([&] { return server.isOnline(secondId); }));
    const auto duelWith = [secondId](const char* id, int serverId, int enemy) {
        ChallengesInfo duel(false);
        duel.id = id;
        duel.serverId = serverId;
        duel.player1ServId = secondId;
        duel.player2ServId = enemy;
        PVPController::instance().AddChallenge(duel);
    };
    // One duel is against the bot and unknown to the server, with the id 0; the other is an online
    // one with a server id. Only the first can survive a change of user.
    duelWith("bot", 0, UserInfo::BotServerId);
    duelWith("online", 999, secondId + 1);
    typeCode(code);
    EXPECT_FALSE(app.sees("TextPopUp"));
    EXPECT_EQ(sw().getPlayerName(), "Ана");
    // The save brings its server user along, so this device gives up secondId and becomes ownId.
    EXPECT_EQ(sw().getServerId(), ownId);
    // Duel moves and chat now come to the user that the save brought.
    EXPECT_TRUE(waitInRealTime([&] { return server.isOnline(ownId) && !server.isOnline(secondId); }));
    QStringList duels;
    for (const auto& duel : PVPController::instance().getAllChallenges())
        duels << duel->id;
    EXPECT_EQ(duels, QStringList{"bot"}) << "the duels against the bot stay with the learner";
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), int(SeededProgress::wordsOf(1).size()));

    // The limit is one other device and the second device has used it up, so this third one must
    // be refused and keep its own name and its empty word count.
    app.switchDevice();
    app.seedReturningLearner();
    app.seed([] { sw().setPlayerName("Bo"); });
    startOnProfile();
    typeCode(code);
    app.waitFor("TextPopUp");
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_transfer_device_limit"));
    EXPECT_EQ(app.text("TextPopUp/title"), localize("str_transfer").toUpper());
    EXPECT_EQ(sw().getPlayerName(), "Bo");
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), 0);
    EXPECT_FALSE(app.log.contains(code)) << "a code opens the progress to whoever reads it";
}

TEST_F(TransferJourney, AnUploadThatTheServerHasNoRoomForEndsInItsMessage)
{
    const QTemporaryDir fullFolder;
    // With savesPerId at 1, even the learner's first upload is turned away.
    const backend::Server full({.dataDir = fullFolder.path().toStdString(), .savesPerId = 1});
    // Assigned, not appended, so that the fixture's own server is not in the settings at all.
    app.settings = {settingsOf(full)};
    app.seedReturningLearner();
    startOnProfile();
    app.tap("sendSaveButton");
    app.tap("uploadButton");
    app.runUntil([this] { return !Quorvin::Loader::isShown() && app.sees("TextPopUp"); });
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_server_problem"));
    EXPECT_FALSE(app.sees("codeLabel"));
    // A refusal is an expected answer, so it must not be logged as a problem.
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

TEST_F(TransferJourney, AReceivedSaveSpeaksItsLanguageOnTheOpenScreensAndOpensItsCourse)
{
    app.seedReturningLearner();
    app.seed([] {
        // The language and the course are the two things that the receiving device must take over
        // from this save.
        Localization::SetLang(ShortLang::ru, false);
        sw().setCourseNumber(2);
    });
    startOnProfile();
    const QString code = uploadProgress();

    app.switchDevice();
    app.seedReturningLearner();
    app.seed([] { Localization::SetLang(ShortLang::es, false); });
    startOnProfile();
    // Proves that the screen shows more than five texts that differ between the two languages.
    // Without it, the empty list after the transfer would prove nothing.
    ASSERT_THAT(shownTextsOnlyIn(app, "es", "ru"), testing::SizeIs(testing::Gt(5)));
    typeCode(code);
    EXPECT_FALSE(app.sees("TextPopUp"));
    // The profile was open during the transfer, so its texts had to change in place.
    EXPECT_THAT(shownTextsOnlyIn(app, "es", "ru"), testing::IsEmpty());
    EXPECT_EQ(Image(app.find("ProfileWin/flag")).sprite(), "flag_ru");

    app.back();
    ASSERT_EQ(app.currentWindow(), "MainWin");
    // Gives the main window time to show the course before its texts are read.
    app.runFor(2);
    EXPECT_THAT(shownTextsOnlyIn(app, "es", "ru"), testing::IsEmpty());
    EXPECT_EQ(app.text("chapterName"), localize("str_chapter2"));
    EXPECT_TRUE(app.sees("lesson51"));

    // The search box looks among the words of the save's language.
    app.type("wordSearch/inputField", "вода");
    // Results do not appear at once, so the search is given some time.
    app.runUntil([this] { return app.sees("searchWordElem"); }, 10);
    // The two spaces end the English word, so a longer word such as "waterfall" would not pass.
    EXPECT_TRUE(Label(app.find("searchWordElem/txtEn")).plainText().startsWith("water  "));
}

TEST_F(TransferJourney, AReceivedSaveKeepsItsLogInItsUserAndItsPlayTime)
{
    app.settings << R"({"testMode": true})";
    app.seedReturningLearner();
    app.seed([] {
        sw().setLoginMethod(Quorvin::LoginMethod::Email);
        sw().setEmail("ana@example.org");
        // A total that is already above zero shows whether the new device adds to it or overwrites
        // it.
        sw().setGameTime(5000);
    });
    startOnProfile();
    const int ownId = sw().getServerId();
    const QString code = uploadProgress();

    app.switchDevice();
    app.seedReturningLearner();
    startOnProfile();
    // The device is logged out before the transfer, so the changed button below can only come from
    // the save.
    ASSERT_EQ(app.text("loginButton/label"), localize("str_enter_profile"));
    typeCode(code);
    EXPECT_EQ(app.text("loginButton/label"), localize("str_logout"));
    EXPECT_EQ(app.text("socialName"), "Email");
    // The version line ends in the id of the save's user, not in the one this device registered
    // with.
    EXPECT_TRUE(app.text("version").endsWith(" - " + toText(ownId))) << qPrintable(app.text("version"));
    // The label looks at the id once a second.
    app.runFor(1.1);
    EXPECT_TRUE(app.text("BuildInfo").endsWith("UserId: " + toText(ownId))) << qPrintable(app.text("BuildInfo"));

    // What this device played is added to the save's total.
    app.setFocused(false);
    app.step();
    EXPECT_EQ(sw().getGameTime(), 5000 + int(Session::instance().gameTime));
    app.setFocused(true);
    app.step();
    // Coming back into focus must not bring the device's former user back.
    EXPECT_EQ(sw().getServerId(), ownId);
}

TEST_F(TransferJourney, SupportGetsTheLogsAndASaveThatOpensAnywhere)
{
    app.seedReturningLearner();
    app.seed([] {
        SeededProgress::learnLesson(1);
        sw().setEmail("ana@example.org");
    });
    startOnProfile();
    app.tap("mailButton");
    // The link opens only after the save has been sent, because the mail carries its code.
    app.runUntil([this] { return !app.device.desktop->opened.isEmpty(); });
    app.settle();
    EXPECT_FALSE(Quorvin::Loader::isShown());

    ASSERT_THAT(app.device.desktop->opened, SizeIs(1));
    const QString mail = app.device.desktop->opened.at(0);
    EXPECT_TRUE(mail.startsWith("mailto:?subject=Tarvelo%20feedback&body=")) << mail.toStdString();
    EXPECT_FALSE(mail.contains('+'));
    const QString body = QUrl::fromPercentEncoding(mail.toUtf8());
    // The first group is the id of the report and the second the code of the save, which has to
    // start with an underscore to count as a support code.
    const auto reference = QRegularExpression(R"(\ncontactTS: ([a-z0-9]{8})/(_\S+)\n)").match(body);
    ASSERT_TRUE(reference.hasMatch()) << body.toStdString();
    EXPECT_TRUE(body.contains("\nEmail: ana@example.org"));
    EXPECT_FALSE(body.contains("GoogleId: "));

    // The support code is not bound to devices, and skips the version check.
    for (int device = 0; device < 2; ++device) {
        // The server allows one device per code, so an ordinary code would be refused on the
        // second pass.
        app.switchDevice();
        app.seedReturningLearner();
        startOnProfile();
        typeCode(reference.captured(2));
        EXPECT_FALSE(app.sees("TextPopUp"));
        EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), int(SeededProgress::wordsOf(1).size()));
    }
}

TEST_F(TransferJourney, AnOldAppAsksForTheUpdateUntilTheVersionIsAccepted)
{
    // Below the 1.0.0 that the fixture's server requires, which brings up the update window at the
    // start.
    app.options.version = "0.9.0";
    app.seedReturningLearner();
    app.start();
    app.waitFor("ForceUpdate");
    EXPECT_EQ(app.text("ForceUpdate/title"), localize("str_force_update_title").toUpper());
    EXPECT_EQ(app.text("ForceUpdate/text"), localize("str_force_update_text"));

    app.tap("updateButton");
    ASSERT_THAT(app.device.desktop->opened, SizeIs(1));
    EXPECT_TRUE(app.device.desktop->opened.at(0).startsWith("market://details?id="));
    // A tap in the corner lands outside the window's buttons.
    app.tapAt({10, 10});
    EXPECT_TRUE(app.sees("ForceUpdate")) << "neither the shadow nor anything under it leads away";

    // Going back asks first, and choosing to stay returns to the update window.
    app.back();
    EXPECT_EQ(app.currentWindow(), "TwoBtnPopUp");
    app.tapText(localize("str_stay"));
    EXPECT_EQ(app.currentWindow(), "ForceUpdate");

    // Once the version is accepted, the same button closes the window and does not open the store
    // again, so the count of links stays at one.
    sw().setVersionIsOk(true);
    app.tap("updateButton");
    EXPECT_FALSE(app.sees("ForceUpdate"));
    EXPECT_THAT(app.device.desktop->opened, SizeIs(1));
}

/// A registered learner whose server misbehaves in one way or another.
class TransferFailureJourney : public AppTest {
protected:
    // Kept short because a hanging server costs this long for every request.
    static constexpr double timeout = 0.2;

    /// On a new device, with a server of its own.
    void startOnProfile()
    {
        // A fresh server drops the replies set for the previous fault. The old one is destroyed
        // here, so the app that used it must have quit before.
        server = std::make_unique<FakeHttpServer>();
        app.switchDevice();
        app.settings = {server->settings(timeout)};
        app.seedReturningLearner();
        app.seed([] {
            // The id is seeded, so the learner counts as registered and the start does not depend
            // on a registration.
            sw().setServerUserId(7);
            sw().setPlayerName("Ана");
        });
        app.start();
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
        UIManager::Show(WindowType::WindowTypeProfile);
        app.settle();
    }

    /// Waits for the flow to end, and dismisses the message that it ends with.
    QString messageAfter(const QString& control)
    {
        app.tap(control);
        app.runUntil([this] { return !Quorvin::Loader::isShown() && app.sees("TextPopUp"); });
        app.settle();
        // Read before the tap, which closes the pop-up and its text with it.
        const QString message = app.text("TextPopUp/text");
        app.tap("TextPopUp/okButton");
        return message;
    }

    std::unique_ptr<FakeHttpServer> server;
};

TEST_F(TransferFailureJourney, EveryFlowEndsInItsMessageAndLeavesTheProgressAlone)
{
    // The archive itself is sound, so the fault shows only when its content is opened as progress.
    const QByteArray notAProgressFile = SaveArchive::pack(QByteArray(4096, 'x'));
    // Each cause looks up the server when it is called, so it acts on the one that
    // startOnProfile() made for that round.
    const std::vector<std::pair<const char*, std::function<void()>>> faults{
        {"down", [this] { server->goDown(); }},
        {"hanging", [this] { server->answer("/dumps", FakeHttpServer::hang()); }},
        {"cut off", [this] { server->answer("/dumps", FakeHttpServer::cutOff()); }},
        {"a web page", [this] { server->answer("/dumps", FakeHttpServer::html()); }},
        {"500 without a body", [this] { server->answer("/dumps", FakeHttpServer::reply(500)); }},
        {"a corrupt save",
         [&, this] {
             server->answer("/dumps/client-version/", FakeHttpServer::reply(200, R"({"client_version": "1.0.0"})"));
             server->answer("/dumps/download/", FakeHttpServer::reply(200, notAProgressFile));
         }},
    };
    for (const auto& [name, cause] : faults) {
        SCOPED_TRACE(name);
        startOnProfile();
        // The fault begins only after the start, so the profile opens normally and just the
        // transfers suffer.
        cause();

        app.tap("sendSaveButton");
        const QString uploadMessage = messageAfter("uploadButton");
        // Some faults count as the server's and others as the internet's, so either message will
        // do.
        EXPECT_TRUE(uploadMessage == localize("str_server_problem") || uploadMessage == localize("str_no_internet"));
        EXPECT_FALSE(app.sees("codeLabel"));
        // The upload pop-up is still open after its message and has to be closed before the
        // receiving starts.
        app.tap("UploadSavePopup/closeButton");

        app.tap("receiveSaveButton");
        app.type("codeInput", "AB12");
        EXPECT_EQ(messageAfter("okButton"), localize("str_transfer_error"));
        EXPECT_EQ(sw().getPlayerName(), "Ана");
        EXPECT_EQ(sw().getServerId(), 7);
        // The typed code must stay out of the log even when the transfer fails.
        EXPECT_FALSE(app.log.contains("AB12"));

        // Emptied so that the wait below cannot end on an older link, and at(0) is the mail of
        // this round.
        app.device.desktop->opened.clear();
        app.tap("mailButton");
        app.runUntil([this] { return !app.device.desktop->opened.isEmpty() && !Quorvin::Loader::isShown(); });
        // The mail goes out in spite of the fault, with an id and a slash but no code.
        EXPECT_TRUE(QUrl::fromPercentEncoding(app.device.desktop->opened.at(0).toUtf8())
                        .contains(QRegularExpression("\\ncontactTS: [a-z0-9]{8}/\\n")));

        // Taken in every round, before the cases part. Only the corrupt save is expected to leave
        // a trace in the log; the other faults must not log a problem.
        const QStringList problems = app.log.takeProblems();
        if (QString(name) == "a corrupt save")
            EXPECT_THAT(app.log.lines().filter("setNewSave").join('\n').toStdString(), HasSubstr("setNewSave"));
        else
            EXPECT_THAT(problems, testing::IsEmpty());
        // The app has to end before the next round replaces the server it talks to.
        app.quit();
    }
}

} // namespace
