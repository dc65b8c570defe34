/*
 * Walks through registering, logging in, syncing, resetting a password and signing in socially,
 * with the real account server running inside the test process. The app is steered by taps and
 * typed text, and outcomes are read from its windows, its storage and both logs. The base fixture
 * offers these steps as helpers, most of which expect a certain window to be open. One derived
 * fixture puts a gate between app and server that can break calls to a path, and another replaces
 * the sign-in providers. app.switchDevice() changes to another device while the server keeps its
 * accounts.
 */
#include "backend/Server.h"
#include "engine/scene/MainThread.h"
#include "learning/lesson/ResultWin.h"
#include "platform/signin/SignInPage.h"
#include "platform/signin/SocialSignIn.h"
#include "server/login/AccountWindow.h"
#include "server/login/LoginController.h"
#include "server/login/social/FacebookLoginController.h"
#include "server/login/social/VkLoginController.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "support/AppTest.h"
#include "support/FailingWrites.h"
#include "support/FakeHttpServer.h"
#include "support/RealTimeWait.h"
#include "support/SeededProgress.h"
#include "support/ShownLanguage.h"
#include "support/fakes/Provide.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/overlay/Loader.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

using Quorvin::LoginMethod;

namespace {

constexpr auto email = "ana@example.org";
constexpr auto password = "otter-42";

/// The account server is shared by the learner's devices, so it runs beside the app.
class AccountJourney : public AppTest {
protected:
    // Members are built before this body runs, so the server already has its port when the
    // settings are written.
    AccountJourney() { app.settings << R"({"testMode": true})" << serverSettings(); }

    QByteArray serverSettings() const
    {
        // Each arg() replaces the lowest-numbered marker left, so the calls must keep the order
        // host port, signing key, push port.
        return QString(R"({"server": {"host": "127.0.0.1:%1", "signingKey": "%2", "pushPort": %3}})")
            .arg(server.port())
            .arg(QString::fromStdString(server.signingKey()))
            .arg(server.pushPort())
            .toUtf8();
    }

    // Also used to start the app again within a test, after app.seed or on another device.
    void startOnMap()
    {
        app.start();
        // A learner with a due lesson is told of it first.
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
    }

    void openLogin()
    {
        UIManager::Show(WindowType::WindowTypeProfile);
        app.settle();
        app.tap("loginButton");
        // A failed ASSERT leaves this helper but not the test that called it, so the steps that
        // follow still run and may report failures of their own.
        ASSERT_EQ(app.currentWindow(), "Login");
    }

    void registerAccount()
    {
        openLogin();
        registerFromLogin();
    }

    void registerFromLogin()
    {
        // The button of the same name is tapped twice: here it leads from the log-in to the
        // registration form, and below it sends that form.
        app.tap("registerButton");
        app.type("fieldEmail", email);
        app.type("fieldPassword", password);
        app.tap("registerButton");
        expectLoggedIn();
    }

    // Returns without waiting for an answer, so that the caller can go on with either
    // expectLoggedIn() or expectMessage(). It opens the profile and the log-in by itself and needs
    // the device to be logged out, because the same profile button otherwise signs out.
    void logIn(const QString& withPassword)
    {
        openLogin();
        app.type("fieldEmail", email);
        app.type("fieldPassword", withPassword);
        app.tap("signInButton");
    }

    /// The welcome comes a second after the sync, over the profile.
    void expectLoggedIn(LoginMethod method = LoginMethod::Email)
    {
        app.waitFor("TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/text"), localize("str_login_success_popup_desc"));
        app.tap("okButton");
        EXPECT_EQ(app.currentWindow(), "ProfileWin");
        // Back from the profile leads where it was opened from, not into the log-in again.
        EXPECT_FALSE(WinManager::instance().findWindowInStack<AccountWindow>());
        EXPECT_FALSE(Quorvin::Loader::isShown());
        EXPECT_EQ(sw().getLoginMethod(), method);
    }

    // Expects the profile to be open with a login in place. Afterwards the method and the server
    // id must both be cleared.
    void signOut()
    {
        app.tap("loginButton");
        EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
        EXPECT_EQ(sw().getServerId(), 0);
    }

    // Waits for the pop-up, compares its text and closes it. Closing matters: the next call waits
    // for a window of the same name and would otherwise accept the old one.
    void expectMessage(const QString& key)
    {
        app.waitFor("TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/text"), localize(key));
        EXPECT_FALSE(Quorvin::Loader::isShown());
        app.tap("okButton");
    }

    /// Closes the lesson's result, as its last exercise leaves it.
    void closeResult(int lesson)
    {
        ResultWin::push()->setLevelNumber(lesson);
        app.settle();
        app.tap("ResultWin/okButton");
    }

    // Stores the lesson as learned, starts the app on it and closes its result, which sets off the
    // upload. The wait ends as soon as the log mentions the upload, and the extra second gives the
    // request time to complete.
    void finishLesson(int lesson)
    {
        app.seed([lesson] { SeededProgress::learnLesson(lesson); });
        startOnMap();
        closeResult(lesson);
        app.runUntil([this] { return app.log.contains("/saves/upload/"); });
        app.runFor(1);
    }

    // Reads the code from the newest mail in the server's outbox, as QDir::Time sorts the latest
    // first. Without a mail, or with one that holds no code, the result is empty.
    QString resetCode() const
    {
        const QDir outbox(serverFolder.filePath("outbox"));
        const QStringList mails = outbox.entryList({"*.eml"}, QDir::Files, QDir::Time);
        if (mails.isEmpty())
            return {};
        QFile mail(outbox.filePath(mails.first()));
        mail.open(QIODevice::ReadOnly);
        return QRegularExpression("Your code: (\\d+)").match(QString::fromUtf8(mail.readAll())).captured(1);
    }

    // Searches the app's log and the server's as one text. The server may still be writing on its
    // own threads, hence the lock while its lines are copied.
    void expectNoSecretInTheLog(const QStringList& secrets)
    {
        QString log = app.log.lines().join('\n');
        const std::scoped_lock lock(serverLogMutex);
        for (const std::string& line : serverLog)
            log += '\n' + QString::fromStdString(line);
        for (const QString& secret : secrets)
            EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }

    // Folder, mutex and log are declared before the server because it uses all three. Members are
    // destroyed in reverse order, so the server goes first and its log callback never meets a dead
    // mutex or list.
    QTemporaryDir serverFolder;
    /// Written on the server's threads.
    std::mutex serverLogMutex;
    std::vector<std::string> serverLog;
    backend::Server server{{.dataDir = serverFolder.path().toStdString(),
                            .signingKey = FakeHttpServer::signingKey,
                            .testMode = true,
                            .passwordCost = backend::PasswordCost::Cheap,
                            .log = [this](const std::string& line) {
                                const std::scoped_lock lock(serverLogMutex);
                                serverLog.push_back(line);
                            }}};
};

TEST_F(AccountJourney, ProgressFollowsTheAccountToASecondDeviceUntilItIsDeleted)
{
    app.seedReturningLearner();
    startOnMap();
    registerAccount();
    const int account = sw().getServerId();
    EXPECT_EQ(sw().Email(), email);
    EXPECT_EQ(app.text("socialName"), "Email");
    // Duel moves and chat now come to the account.
    EXPECT_TRUE(waitInRealTime([&] { return server.isOnline(account); }));
    app.tap("resyncButton");
    expectMessage("str_popup_update_sync_sucesfull_message");

    finishLesson(2);
    const int learned = ww().getCountLearnedOrSkipedWords();
    ASSERT_GT(learned, 0);

    app.switchDevice();
    app.seedReturningLearner();
    startOnMap();
    // The second device starts with nothing learned, so the count found after the log-in can only
    // have come from the account.
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), 0);
    logIn(password);
    expectLoggedIn();
    EXPECT_EQ(sw().getServerId(), account);
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), learned);
    // This line marks the branch taken when the log-in finds learned words; the second log-in
    // further down must take the other branch.
    EXPECT_TRUE(app.log.contains("LoginController | Login_Callback | ELSE (realLearned > 0)"));

    // Both now hold the same: a second log-in moves nothing.
    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    signOut();
    // The server runs beside the app and notices the closed connection in its own time, so real
    // time has to pass and not only the app's.
    EXPECT_TRUE(waitInRealTime([&] { return !server.isOnline(account); }));
    logIn(password);
    expectLoggedIn();
    EXPECT_TRUE(app.log.contains("RELOGIN ELSE | userSave.meta.LearnedWordsCount: " + QString::number(learned)));

    app.tap("deleteButton");
    app.tapText(localize("str_profile_remove_data_btn"));
    expectMessage("str_profille_removed_data_popup_message");
    // The right password is now answered with an unknown address, which shows that the account has
    // gone from the server and not just from the device.
    logIn(password);
    expectMessage("str_login_email_not_found");
    expectNoSecretInTheLog({password});
}

// On a full disk, registering leaves the device logged out with no welcome, and logging out leaves it logged in; the
// learner is told each time, and with room again the same account logs in and out.
TEST_F(AccountJourney, ALogInOrOutThatFindsNoRoomLeavesTheDeviceAsItWas)
{
    app.seedReturningLearner();
    FailingWrites disk(app.options.dataFolder + "/questionsDB.db3");
    startOnMap();
    // The device has a server id even before any account exists. It is kept to show that neither
    // the failed registration nor the later log-in changes it.
    app.runUntil([] { return sw().getServerId() > 0; });
    const int player = sw().getServerId();

    // Lets the writes made so far stand and fails from the very next one until heal() is called.
    disk.failFrom(disk.count() + 1);
    openLogin();
    app.tap("registerButton");
    app.type("fieldEmail", email);
    app.type("fieldPassword", password);
    app.tap("registerButton");
    expectMessage("str_progress_not_saved");
    // The welcome would come a second after a successful sync, so two seconds are enough to show
    // that it stays away.
    app.runFor(2);
    EXPECT_FALSE(app.seesText(localize("str_login_success_popup_desc")));
    EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
    EXPECT_EQ(sw().getServerId(), player);

    disk.heal();
    while (app.currentWindow() != "MainWin")
        app.back();
    // A log-in and not a second registration: the server had already created the account when the
    // device failed to store it.
    logIn(password);
    expectLoggedIn();
    EXPECT_EQ(sw().getServerId(), player);

    disk.failFrom(disk.count() + 1);
    app.tap("loginButton");
    // Signing out has to be written down as well. When that fails, the login method and the
    // button's label must both still show the account.
    expectMessage("str_progress_not_saved");
    EXPECT_EQ(sw().getLoginMethod(), LoginMethod::Email);
    EXPECT_EQ(app.text("loginButton/label"), localize("str_logout"));

    disk.heal();
    signOut();
    // Quitting comes before the log is read, so that problems raised while the app closes are
    // counted too.
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
}

TEST_F(AccountJourney, ACloudSaveInAnotherLanguageIsSpokenOnEveryOpenScreen)
{
    app.seedReturningLearner();
    app.seed([] {
        Localization::SetLang(ShortLang::ru, false);
        SeededProgress::learnLesson(2);
    });
    startOnMap();
    registerAccount();

    app.switchDevice();
    app.seedReturningLearner();
    app.seed([] { Localization::SetLang(ShortLang::es, false); });
    startOnMap();
    // Makes sure that more than five texts in Spanish alone are on screen. Without this, the empty
    // lists below would prove nothing.
    ASSERT_THAT(shownTextsOnlyIn(app, "es", "ru"), testing::SizeIs(testing::Gt(5)));
    logIn(password);
    expectLoggedIn();
    ASSERT_EQ(sw().getNativeLanguage(), "ru");
    EXPECT_THAT(shownTextsOnlyIn(app, "es", "ru"), testing::IsEmpty());
    // The main window was open beneath the profile during the log-in, so it too must have changed
    // its texts.
    app.back();
    ASSERT_EQ(app.currentWindow(), "MainWin");
    EXPECT_THAT(shownTextsOnlyIn(app, "es", "ru"), testing::IsEmpty());
}

TEST_F(AccountJourney, AnAccountOpenedAtTheFirstStartOfAnEnglishPhoneBringsItsLanguageAndCourse)
{
    app.seedReturningLearner();
    app.seed([] {
        Localization::SetLang(ShortLang::ru, false);
        sw().setCourseNumber(2);
        SeededProgress::learnLesson(2);
    });
    startOnMap();
    registerAccount();

    app.switchDevice();
    app.options.systemLanguage = QLocale::English;
    // The device is not seeded here, so the app opens with the choice of language and not on the
    // map.
    app.start();
    ASSERT_EQ(app.currentWindow(), "ChangeLangPopup");
    // Portuguese is neither the phone's language nor the account's, so Russian afterwards can only
    // come from the cloud save.
    app.tap("pt");
    ASSERT_EQ(app.currentWindow(), "ChoiseLevelPopup");
    app.tap("ChoiseLevelPopup/loginButton");
    ASSERT_EQ(app.currentWindow(), "Login");
    app.type("fieldEmail", email);
    app.type("fieldPassword", password);
    app.tap("signInButton");
    expectLoggedIn();
    ASSERT_EQ(sw().getNativeLanguage(), "ru");
    EXPECT_THAT(shownTextsOnlyIn(app, "pt", "ru"), testing::IsEmpty());

    app.back();
    app.runFor(2);
    ASSERT_EQ(app.currentWindow(), "MainWin");
    EXPECT_THAT(shownTextsOnlyIn(app, "pt", "ru"), testing::IsEmpty());
    EXPECT_EQ(app.text("chapterName"), localize("str_chapter2"));
    // A Russian word has to find its English partner, which shows that the word search follows the
    // account's language and not only the labels.
    app.type("wordSearch/inputField", "вода");
    app.runUntil([this] { return app.sees("searchWordElem"); }, 10);
    EXPECT_TRUE(Label(app.find("searchWordElem/txtEn")).plainText().startsWith("water  "));
}

TEST_F(AccountJourney, APasswordIsResetWithTheCodeFromTheMail)
{
    app.seedReturningLearner();
    startOnMap();
    registerAccount();
    // Registration leaves the learner logged in, so this tap signs out.
    app.tap("loginButton");

    logIn("wrong-1");
    expectMessage("str_login_wrong_password");
    app.tap("resetButton");
    app.type("fieldEmail", "nobody@example.org");
    app.tap("mainButton");
    expectMessage("str_login_email_not_found");
    EXPECT_FALSE(app.sees("fieldCode"));

    app.type("fieldEmail", email);
    app.tap("mainButton");
    expectMessage("str_login_code_sent_to_email");
    const QString code = resetCode();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(app.text("mainButton/label"), localize("str_login_accept"));
    // Sent with the code field still empty, which must be refused like a wrong code.
    app.tap("mainButton");
    expectMessage("str_wrong_code");
    // The wrong code must differ from the real one: should that happen to be 123456, 654321 is
    // typed instead.
    app.type("fieldCode", code == "123456" ? "654321" : "123456");
    app.tap("mainButton");
    expectMessage("str_wrong_code");

    app.type("fieldCode", code);
    app.tap("mainButton");
    ASSERT_EQ(app.currentWindow(), "EndResetPassword");
    // A password of five characters is turned down, and the window stays open for another try.
    app.type("fieldPassword", "short");
    app.tap("mainButton");
    expectMessage("str_login_incorrect_password");
    app.type("fieldPassword", "new-otter-7");
    app.tap("mainButton");
    expectLoggedIn();
    ASSERT_EQ(app.events("PASSWORD_RESTORED").size(), 1u);
    EXPECT_EQ(app.events("PASSWORD_RESTORED")[0]["email"], email);

    app.tap("loginButton");
    logIn("new-otter-7");
    expectLoggedIn();
    // The code is searched for with the words that would precede it, because its bare digits could
    // also occur inside some other number in the logs.
    expectNoSecretInTheLog({password, "new-otter-7", "code\":" + code, "code: " + code});
}

/// The same server behind a gate that breaks the calls of one path to order.
class AccountFailures : public AccountJourney {
protected:
    struct Fault {
        const char* name;
        FakeHttpServer::Answer answer;
    };

    // The base constructor has already written the server's own address, and the gate's settings
    // are added after it. The gate passes calls on by default, so a test breaks just the path it
    // names.
    AccountFailures()
    {
        gate.answer(FakeHttpServer::relay(server.port()));
        app.settings << gate.settings(timeout);
        app.seedReturningLearner();
        app.seed([] { SeededProgress::learnLesson(1); });
    }

    // Not is for tests that still need the gate after the faults, or whose steps include a call
    // that has to succeed.
    enum class Down { Also, Not };

    /// Each fault in turn on the calls of `path`; after each, `act` runs and `check` looks at the outcome. A server
    /// that is down comes last, since it stays down.
    void breakEachWay(const QByteArray& path, const std::function<void()>& act, const std::function<void()>& check,
                      Down down = Down::Also)
    {
        const std::vector<Fault> faults{
            {"hangs", FakeHttpServer::hang()},
            {"is cut off", FakeHttpServer::cutOff()},
            {"answers a web page", FakeHttpServer::html()},
            {"answers 500", FakeHttpServer::reply(500)},
            // Only the server's own word says that there is no such account or save.
            {"answers 404 of its own", FakeHttpServer::reply(404)},
        };
        // Taken before the first fault, since no failure may change the number of learned words.
        const int learned = ww().getCountLearnedOrSkipedWords();
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fault.name);
            // The fault covers a single round and the relay is restored after it. Because `act`
            // runs again for the next fault, `check` has to leave the app where `act` can start.
            gate.answer(path, fault.answer);
            act();
            check();
            EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), learned);
            gate.answer(path, FakeHttpServer::relay(server.port()));
        }
        if (down == Down::Not)
            return;
        SCOPED_TRACE("is down");
        gate.goDown();
        act();
        check();
        EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), learned);
    }

    // Short, so that the call that hangs gives up quickly.
    static constexpr double timeout = 2;
    FakeHttpServer gate;
};

TEST_F(AccountFailures, EveryFailedLogInEndsInItsMessage)
{
    startOnMap();
    registerAccount();
    app.tap("loginButton");
    // A well-formed answer with status 200 is still a failure when its id is 0.
    gate.answer("/users/log-in-by-email", FakeHttpServer::reply(200, R"({"id": 0})"));
    logIn(password);
    expectMessage("str_header_loging_message");
    app.back();
    gate.answer("/users/log-in-by-email", FakeHttpServer::relay(server.port()));
    const auto logInAgain = [this] { logIn(password); };
    breakEachWay("/users/log-in-by-email", logInAgain, [this] {
        expectMessage("str_header_loging_message");
        EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
        // Closes the log-in window, since the next round opens it again from the profile.
        app.back();
    });
    // One for the answer with id 0, five for the faults and one for the server that is down.
    EXPECT_EQ(app.events("LOGIN_ERROR").size(), 7u);
}

TEST_F(AccountFailures, EveryFailedRegistrationEndsInItsMessage)
{
    startOnMap();
    openLogin();
    app.tap("registerButton");
    // A failed registration leaves its form open, so the fields are simply typed again without
    // going back to the log-in.
    const auto registerThere = [this] {
        app.type("fieldEmail", email);
        app.type("fieldPassword", password);
        app.tap("registerButton");
    };
    breakEachWay("/users/register-by-email", registerThere, [this] {
        expectMessage("str_reg_error_desc");
        EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
    });
    // Five faults and the server that is down.
    EXPECT_EQ(app.events("REG_ERROR").size(), 6u);
}

TEST_F(AccountFailures, EveryFailedSyncLeavesTheProgressAsItWas)
{
    startOnMap();
    registerAccount();
    app.tap("loginButton");
    breakEachWay(
        "/saves/", [this] { logIn(password); },
        [this] {
            expectMessage("str_header_loging_message");
            // The log-in itself has succeeded.
            EXPECT_EQ(sw().getLoginMethod(), LoginMethod::Email);
            UIManager::Show(WindowType::WindowTypeProfile);
            app.settle();
            // Signs out again, because the log-in has succeeded in spite of the failed sync and
            // the next round begins logged out.
            app.tap("loginButton");
        },
        Down::Not);
}

TEST_F(AccountFailures, AfterASyncThatFailsEveryScreenShowsTheLogInThatStands)
{
    startOnMap();
    registerAccount();
    const int account = sw().getServerId();
    const auto labelShows = [this](int id) {
        // The label looks at the id once a second.
        app.runFor(1.1);
        EXPECT_TRUE(app.text("BuildInfo").endsWith("UserId: " + toText(id))) << qPrintable(app.text("BuildInfo"));
    };
    labelShows(account);
    signOut();
    // Showing 0 first matters: the label then has to change back to the account, and an old text
    // cannot pass for the new one.
    labelShows(0);

    gate.answer("/saves/", FakeHttpServer::reply(500));
    logIn(password);
    expectMessage("str_header_loging_message");
    ASSERT_EQ(sw().getLoginMethod(), LoginMethod::Email);
    labelShows(account);
    // Back under the log-in, the profile offers to sign out, and its button keeps the account until it is tapped.
    while (app.currentWindow() != "ProfileWin")
        app.back();
    EXPECT_EQ(app.text("loginButton/label"), localize("str_logout"));
    EXPECT_EQ(app.text("socialName"), "Email");
    EXPECT_TRUE(app.sees("resyncButton"));
    EXPECT_EQ(sw().getServerId(), account);
}

TEST_F(AccountFailures, ACorruptCloudSaveIsNotImported)
{
    startOnMap();
    registerAccount();
    app.switchDevice();
    app.seedReturningLearner();
    startOnMap();
    // The status reports success and only the body is unusable, so the content itself has to be
    // checked before it is imported.
    gate.answer("/saves/download/", FakeHttpServer::reply(200, "not a save"));
    logIn(password);
    expectMessage("str_header_loging_message");
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), 0);
}

TEST_F(AccountFailures, AResetCodeThatCannotBeAskedForEndsInItsMessage)
{
    startOnMap();
    registerAccount();
    // Signs out after the registration, as the way to a new password starts from the log-in
    // window.
    app.tap("loginButton");
    openLogin();
    app.tap("resetButton");
    const auto askForCode = [this] {
        app.type("fieldEmail", email);
        app.tap("mainButton");
    };
    breakEachWay("/users/generate-email-recovery-code", askForCode, [this] { expectMessage("str_reg_error_desc"); });
    // The field for the code may appear only once a code has been sent.
    EXPECT_FALSE(app.sees("fieldCode"));
}

TEST_F(AccountJourney, SocialAccountsSignInThroughTheStandIns)
{
    app.seedReturningLearner();
    startOnMap();
    openLogin();
    EXPECT_TRUE(app.sees("btnGoogle") && app.sees("btnFacebook"));
    // Without a known country Google and Facebook are offered. With the country set to RU further
    // down, the VK button appears and the Facebook one is hidden.
    EXPECT_FALSE(app.sees("btnVk") || app.sees("btnApple"));
    app.tap("btnGoogle");
    expectLoggedIn(LoginMethod::Google);
    EXPECT_EQ(sw().GoogleId(), "1001");
    EXPECT_EQ(sw().GoogleEmail(), "tester@example.org");
    const int account = sw().getServerId();
    signOut();

    openLogin();
    app.tap("btnFacebook");
    expectLoggedIn(LoginMethod::Facebook);
    EXPECT_EQ(sw().FacebookId(), "1001");
    EXPECT_NE(sw().getServerId(), account);
    signOut();

    app.seed([] { sw().setGeoInfo(R"({"location": {"country": {"code": "RU"}}})"); });
    startOnMap();
    // A message that no sign-in of the app asked for counts for nothing.
    VkLoginController::Instance()->OnMessageFromJS("access_token=test-vk-7&user_id=7");
    app.runFor(1);
    EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
    openLogin();
    EXPECT_TRUE(app.sees("btnVk"));
    EXPECT_FALSE(app.sees("btnFacebook"));
    app.tap("btnVk");
    expectLoggedIn(LoginMethod::VK);
    EXPECT_EQ(sw().VkUserId(), 1001);
    EXPECT_EQ(sw().VkEmail(), "tester@example.org");
    expectNoSecretInTheLog({"test-google-1001", "test-facebook-1001", "test-vk-1001"});
    // Events are checked apart from the logs, since a token could also leave the app as part of a
    // reported event.
    for (const QVariantMap& event : app.events("LOGIN_SUCCESS"))
        EXPECT_FALSE(QJsonDocument::fromVariant(event).toJson().contains("test-"));
}

/// Sign-ins that end before the account server is asked.
class RefusedSignIn : public AccountJourney {
protected:
    // Answers a sign-in with the outcome the test has set and counts the requests for a profile,
    // of which there should be none after a refusal.
    class Refusing : public SocialSignIn {
    public:
        SignInOutcome outcome = SignInOutcome::Cancelled;
        int profileRequests = 0;

    private:
        void signIn(SocialProvider, const QStringList&, Done done) override
        {
            // The answer is posted and not given at once, so signIn() has returned before `done`
            // runs. The outcome is copied at that moment, and later changes affect the next
            // sign-in.
            MainThread::post([done, result = SignInResult{.outcome = outcome}] { done(result); });
        }
        void requestProfile(SocialProvider, const QString&, ProfileDone) override { ++profileRequests; }
        // Always fails, so that signing out can be tried with a provider that is out of reach.
        void signOut(SocialProvider) override { throw std::runtime_error("The provider cannot be reached"); }
        void disconnect(SocialProvider) override {}
    };

    // Takes the place of the sign-in page: opening it delivers `message` a moment later, as if the
    // page had sent it. The text is copied on opening, so a test sets it before the tap.
    class Scripted : public SignInPage {
    public:
        QString message;

    private:
        QString redirectUrl() override { return "http://127.0.0.1/signed-in"; }
        bool open(const QString&, MessageHandler onMessage) override
        {
            MainThread::post([onMessage, text = message] { onMessage(text); });
            return true;
        }
        void close() override {}
        bool isOpen() const override { return false; }
    };

    RefusedSignIn()
    {
        app.beforeStart = [this] {
            refusing = provideFake<Refusing>();
            page = provideFake<Scripted>();
        };
        app.seedReturningLearner();
        app.seed([] { sw().setGeoInfo(R"({"location": {"country": {"code": "RU"}}})"); });
    }

    std::shared_ptr<Refusing> refusing;
    std::shared_ptr<Scripted> page;
};

TEST_F(RefusedSignIn, AFailedProviderSignInNeverReachesTheServer)
{
    startOnMap();
    openLogin();
    app.tap("btnGoogle");
    expectMessage("str_header_loging_message");
    refusing->outcome = SignInOutcome::Failed;
    app.tap("btnGoogle");
    expectMessage("str_header_loging_message");
    // Facebook says nothing of a log-in that did not happen.
    FacebookLoginController::Instance()->SignIn();
    app.runFor(1);
    EXPECT_EQ(app.currentWindow(), "Login");
    EXPECT_EQ(refusing->profileRequests, 0);

    struct Case {
        const char* message;
        const char* failure;
    };
    // The expected texts keep the message but leave the token's value blank, because the failure
    // is reported in an event. They are compared by their beginning, so more may follow.
    for (const Case& each : {
             Case{"access_token=secret-1&expires_in=0", "No userId: access_token=&expires_in=0"},
             Case{"access_token=secret-1&user_id=ab", "Non-numeric userId 2: access_token=&user_id=ab"},
             Case{"access_token=secret-1&user_id=x&email=a@b.c", "Non-numeric userId 1: access_token=&user_id=x"},
         }) {
        page->message = each.message;
        app.tap("btnVk");
        expectMessage("str_header_loging_message");
        EXPECT_TRUE(app.events("LOGIN_ERROR").back()["message"].toString().startsWith(each.failure)) << each.message;
    }
    // Two refusals by Google and three unusable messages; the Facebook attempt adds none.
    EXPECT_EQ(app.events("LOGIN_ERROR").size(), 5u);
    EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
    expectNoSecretInTheLog({"secret-1"});
    EXPECT_FALSE(app.log.contains("/users/sign-in-by-social-network"));
}

TEST_F(AccountJourney, ABackupNeverOverwritesACloudSaveThatKnowsMore)
{
    app.seedReturningLearner();
    startOnMap();
    closeResult(1);
    EXPECT_FALSE(app.sees("RegisterPopup"));
    // The first result passes without an invitation to register, and the second brings it.
    closeResult(2);
    app.tap("RegisterPopup/okButton");
    EXPECT_EQ(app.currentWindow(), "Login");
    registerFromLogin();
    finishLesson(2);
    // Returns the data folder of the device being left, which lets the test come back to it later.
    const QString firstDevice = app.switchDevice();

    app.seedReturningLearner();
    startOnMap();
    logIn(password);
    expectLoggedIn();
    const QString secondDevice = app.switchDevice();
    // Pointing the app back at the folder it has just left makes this a restart of the second
    // device and not a third one.
    app.options.dataFolder = secondDevice;
    finishLesson(3);
    const int learned = ww().getCountLearnedOrSkipedWords();

    app.switchDevice();
    app.options.dataFolder = firstDevice;
    startOnMap();
    // The first device must know fewer words than the cloud, or there would be nothing for its
    // backup to overwrite.
    ASSERT_LT(ww().getCountLearnedOrSkipedWords(), learned);
    closeResult(4);
    app.runUntil([this] { return app.log.contains("BackupSave | kept the cloud save"); });
    // The refused backup is noted in the log alone; the learner is not interrupted.
    EXPECT_FALSE(app.sees("TextPopUp"));

    // Logging in again brings the other device's progress.
    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    signOut();
    logIn(password);
    expectLoggedIn();
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), learned);
}

TEST_F(AccountFailures, EveryFailedCodeCheckAndNewPasswordEndsInItsMessage)
{
    startOnMap();
    registerAccount();
    app.tap("loginButton");
    openLogin();
    app.tap("resetButton");
    app.type("fieldEmail", email);
    app.tap("mainButton");
    expectMessage("str_login_code_sent_to_email");
    const QString code = resetCode();
    const auto checkCode = [this, &code] {
        app.type("fieldCode", code);
        app.tap("mainButton");
    };
    // The gate stays up because the same code must still be accepted through it afterwards.
    breakEachWay(
        "/users/check-email-recovery-code", checkCode, [this] { expectMessage("str_reg_error_desc"); }, Down::Not);
    EXPECT_EQ(app.text("mainButton/label"), localize("str_login_accept"));

    checkCode();
    ASSERT_EQ(app.currentWindow(), "EndResetPassword");
    const auto setPassword = [this] {
        app.type("fieldPassword", "new-otter-7");
        app.tap("mainButton");
    };
    breakEachWay("/users/change-password", setPassword, [this] {
        expectMessage("str_reg_error_desc");
        EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
    });
    // Each round ended in a failure, so no restored password may have been reported.
    EXPECT_TRUE(app.events("PASSWORD_RESTORED").empty());
}

TEST_F(RefusedSignIn, SigningOutForgetsTheUserEvenWhenTheProviderCannotBeReached)
{
    // The login is written straight into storage, so nothing but the sign-out involves the
    // provider.
    app.seed([] {
        sw().setServerUserId(5);
        sw().setGoogleId("1001");
        sw().setLoginMethod(LoginMethod::Google);
    });
    startOnMap();
    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    signOut();
    // The provider's failure is logged and goes no further: signOut() has already found the login
    // method and the server id cleared.
    EXPECT_TRUE(app.log.contains("SignOut from Google error:\nThe provider cannot be reached"));
    EXPECT_EQ(app.text("loginButton/label"), localize("str_enter_profile"));
}

TEST_F(AccountJourney, WhoeverTurnsTheLogInDownMayStartOnAnyCourse)
{
    app.seedReturningLearner();
    startOnMap();
    openLogin();
    app.back();
    EXPECT_EQ(app.currentWindow(), "ProfileWin");
    // The first three lessons of three courses are open, 51 and 101 being where the second and
    // third begin. Lesson 54 shows that the opening stops there.
    for (const int lesson : {1, 2, 3, 51, 52, 53, 101, 102, 103})
        EXPECT_TRUE(lw().isLessonOpened(lesson)) << lesson;
    EXPECT_FALSE(lw().isLessonOpened(54));
    for (const int course : {1, 2, 3})
        EXPECT_TRUE(courseWorker().isCourseOpened(course)) << course;
}

TEST_F(AccountFailures, EveryFailedSocialSignInEndsInItsMessage)
{
    startOnMap();
    openLogin();
    breakEachWay(
        "/users/sign-in-by-social-network", [this] { app.tap("btnGoogle"); },
        [this] {
            expectMessage("str_header_loging_message");
            EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
        });
    // The last event has to tell a social sign-in from one by e-mail and name the provider's data
    // it was made with.
    EXPECT_EQ(app.events("LOGIN_ERROR").back()["placement"], "LoginViaSocial");
    EXPECT_EQ(app.events("LOGIN_ERROR").back()["loginType"], "GoogleData");
}

} // namespace
