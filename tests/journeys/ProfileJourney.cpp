/*
 * Runs the profile window in the whole app, from language, switches, name and avatar to the
 * deletion of an account. Tests seed an account and settings, open the profile above the map, and
 * compare what is shown with what is stored. Deletions are answered by a scripted local server
 * where a failure or a delay is needed, and each message is waited for and closed before the next
 * step.
 */
#include "app/base/Session.h"
#include "home/profile/AvatarChoiseWin.h"
#include "server/accounts/QuorvinServer.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/FakeHttpServer.h"
#include "support/SeededProgress.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"
#include "ui/UIManager.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/OldLoader.h"

#include <QRegularExpression>

using Quorvin::LoginMethod;

namespace {

class ProfileJourney : public AppTest {
protected:
    ProfileJourney()
    {
        app.seedReturningLearner();
        // The hook runs during the start, so `network` is null until then and may be used by a
        // test only after the app is up.
        app.beforeStart = [this] { network = provideFake<FakeNetwork>(); };
    }

    void openProfile()
    {
        UIManager::Show(WindowType::WindowTypeProfile);
        app.settle();
    }

    void startOnProfile()
    {
        app.start();
        // A learner with a due lesson is told of it first, and reaches the profile from the map.
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
        openProfile();
    }

    void startSignedInTo(const FakeHttpServer& server, double requestTimeout = 10)
    {
        // Server settings and account must both be in place before the start, so that the profile
        // opens already signed in. The timeout, in seconds, decides how long an unanswered request
        // lasts.
        app.settings << server.settings(requestTimeout);
        app.seed([] {
            sw().setServerUserId(7);
            sw().setAppleEmail("ana@example.org");
            sw().setLoginMethod(LoginMethod::Apple);
        });
        startOnProfile();
    }

    void deleteData()
    {
        app.tap("deleteButton");
        app.tapText(localize("str_profile_remove_data_btn"));
    }

    void expectMessage(const QString& key)
    {
        // The message may depend on a reply, so it is waited for. Closing it afterwards lets the
        // next call see a new popup and not this one again.
        app.waitFor("TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/text"), localize(key));
        app.tap("okButton");
    }

    QStringList russianTexts()
    {
        QStringList texts;
        for (const Node& node : app.simulator().shownNodes()) {
            // The node's name is put before its text, so a failed check tells where the
            // untranslated text is.
            if (Label(node).text().contains(QRegularExpression("\\p{Cyrillic}")))
                texts << node.name() + ": " + Label(node).text();
        }
        return texts;
    }

    std::shared_ptr<FakeNetwork> network;
};

TEST_F(ProfileJourney, ANewLanguageReachesEveryTextAtOnceAlsoUnderneath)
{
    SeededProgress::playMonth(app);
    startOnProfile();
    // More than ten Russian texts must be there at first, otherwise finding none after the switch
    // would prove nothing.
    ASSERT_THAT(russianTexts(), testing::SizeIs(testing::Gt(10)));
    app.tap("languageButton");
    app.tap("pt");
    EXPECT_THAT(russianTexts(), testing::IsEmpty());
    EXPECT_EQ(app.text("loginButton/label"), "Entrar ou criar uma conta");
    EXPECT_EQ(Image(app.find("ProfileWin/flag")).sprite(), "flag_pt");

    // The map was built in Russian before the profile covered it, so it must have been translated
    // while out of sight.
    app.back();
    ASSERT_EQ(app.currentWindow(), "MainWin");
    EXPECT_THAT(russianTexts(), testing::IsEmpty());
}

TEST_F(ProfileJourney, SwitchesAreStoredAndOnlyTurningTheSoundOnClicks)
{
    startOnProfile();
    app.device.audio->played.clear();
    // The sound goes off first, so the taps on the other two switches are silent as well.
    for (const QString control : {"soundSwitch", "notifySwitch", "notifyWordsSwitch"}) {
        app.tap(control);
        EXPECT_TRUE(app.sees(control + "/off") && !app.sees(control + "/on"));
    }
    EXPECT_FALSE(sw().getSoundOn() || sw().getNotifyOn() || sw().getNotifyWordsOn());
    EXPECT_THAT(app.device.audio->played, testing::IsEmpty());
    app.tap("soundSwitch");
    // The single sound comes from turning the switch on again, so the setting must change before
    // the click is played.
    EXPECT_EQ(app.device.audio->played.size(), 1u);
}

TEST_F(ProfileJourney, TheMarksExplainThemselvesAndTheNameCanBeChanged)
{
    app.seed([] {
        SeededProgress::learnLesson(1);
        sw().setLevel(2);
    });
    startOnProfile();
    app.tap("levelButton");
    // The stored level counts from 0: a stored 2 is shown as level 3.
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_user_level_info", 3, 20));
    app.back();
    app.tap("rankButton");
    EXPECT_EQ(app.text("TextPopUp/title"), localize("str_rank").toUpper());
    app.back();

    app.tap("nameButton");
    app.type("nameInput", "Marina");
    app.tap("okButton");
    EXPECT_EQ(app.text("ProfileWin/playerName"), "MARINA");

    for (const QString page : {"policyButton", "termsButton"}) {
        app.tap(page);
        EXPECT_TRUE(app.sees("InAppBrowser"));
        app.back();
    }
}

TEST_F(ProfileJourney, AnAvatarMustBeChosenAndOnlyTheFirstIsReported)
{
    startOnProfile();
    app.tap("avatarButton");
    EXPECT_GE(app.find("avatars").children().size(), 12u);
    // Confirming without a choice gives a message and leaves the window open, so the test can go
    // on choosing in it. Of the two taps that follow, the later one counts.
    app.tap("okButton");
    expectMessage("str_you_must_choise_avatar");
    app.tap("avatar_cat");
    app.tap("avatar_panda");
    app.tap("okButton");
    EXPECT_EQ(Image(app.find("ProfileWin/avatarImage")).sprite(), "avatar_panda");

    // The stored avatar counts as chosen, and what the callback opens is not closed in the window's place.
    UIManager::Show<AvatarChoiseWin>(WindowType::WindowTypeAvatarChoise)->setOkDelegate([] {
        OldLoader::showLoader();
    });
    app.settle();
    app.tap("okButton");
    EXPECT_EQ(app.currentWindow(), "Loader");
    EXPECT_FALSE(app.sees("AvatarChoiseWin"));
    // The second confirmation sends no further event, so the count stays at one with the avatar
    // chosen first.
    ASSERT_EQ(app.events("avatar_get").size(), 1u);
    EXPECT_EQ(app.events("avatar_get")[0]["avatar_id"], "avatar_panda");
}

TEST_F(ProfileJourney, DeletingTheAccountSignsOutAtOnce)
{
    startOnProfile();
    app.tap("deleteButton");
    // Without an account there is nothing to delete, and the learner is told so.
    expectMessage("str_no_data_popup_message");
    app.back();

    const Quorvin::EmailData account{"ana@example.org", "secret-1"};
    // The login method is stored last, and the wait below looks for it, so the id and the email
    // are in place when the wait ends. The wait also keeps `account`, which is captured by
    // reference, alive for the callback.
    const auto signIn = [&](const LoginResponse& reply) {
        sw().setServerUserId(reply.id);
        sw().setEmail(account.email);
        sw().setLoginMethod(LoginMethod::Email);
    };
    Session::instance().startRoutine(Quorvin::QuorvinServer::RegisterViaEmail(account, signIn, {}));
    app.runUntil([] { return sw().getLoginMethod() == LoginMethod::Email; });
    const int id = sw().getServerId();
    openProfile();
    EXPECT_EQ(app.text("socialName"), "Email");
    EXPECT_FALSE(app.sees("appleMark"));

    deleteData();
    expectMessage("str_profille_removed_data_popup_message");
    EXPECT_EQ(app.text("loginButton/label"), localize("str_enter_profile"));
    EXPECT_FALSE(app.sees("socialName") || app.sees("resyncButton"));
    EXPECT_EQ(sw().Email(), "");
    // Deletion clears the email and the login but keeps the server id.
    EXPECT_EQ(sw().getServerId(), id);
}

TEST_F(ProfileJourney, AFailedDeletionKeepsTheAccount)
{
    FakeHttpServer server;
    // A server that never answers is given up on when the request times out.
    startSignedInTo(server, 1);

    // A 404 has a message of its own, while a 500 and a timeout share the general one. A new
    // answer replaces the previous one for the same path.
    server.answer("/users/", FakeHttpServer::reply(404, R"({"status": 404})"));
    deleteData();
    expectMessage("str_popup_server_data_delete_404_error_desc");

    server.answer("/users/", FakeHttpServer::reply(500));
    deleteData();
    expectMessage("str_popup_server_data_delete_error_desc");

    server.answer("/users/", FakeHttpServer::hang());
    deleteData();
    expectMessage("str_popup_server_data_delete_error_desc");

    // Without a connection, each of the three buttons must give the network message, and the
    // account must still be there afterwards.
    network->isOnline = false;
    for (const QString control : {"deleteButton", "loginButton", "resyncButton"}) {
        app.tap(control);
        expectMessage("str_no_internet");
    }
    EXPECT_TRUE(app.sees("appleMark"));
    EXPECT_EQ(sw().AppleEmail(), "ana@example.org");
}

TEST_F(ProfileJourney, ADeletionAnsweredLateIsReportedAsDone)
{
    FakeHttpServer server;
    app.settings << server.settings();
    app.seed([] {
        sw().setServerUserId(7);
        sw().setEmail("ana@example.org");
        sw().setLoginMethod(LoginMethod::Email);
    });
    startOnProfile();

    server.answer("/users/", FakeHttpServer::hang());
    // The old patience is kept and restored before the final message is waited for; in between, it
    // is zero.
    const int patience = std::exchange(app.patience, 0);
    deleteData();
    // Longer than a spinner is usually shown, and shorter than a request may take.
    app.runFor(8);
    EXPECT_FALSE(app.sees("TextPopUp"));
    // Leaving the profile meanwhile loses nothing.
    app.back();
    EXPECT_EQ(app.currentWindow(), "MainWin");
    // The reply arrives while the map is on top, so the message must not depend on the profile
    // still being open.
    server.answerHanging(FakeHttpServer::reply(200, "{}"));
    app.patience = patience;
    expectMessage("str_profille_removed_data_popup_message");
    EXPECT_EQ(server.requests("/users/7").at(0).method, "DELETE");
    EXPECT_EQ(sw().getLoginMethod(), LoginMethod::NotLogged);
    EXPECT_EQ(sw().Email(), "");
    // The spinner has to go as well, although the window that started the request was closed
    // before the answer came.
    EXPECT_FALSE(Quorvin::Loader::isShown());
}

} // namespace
