/*
 * Runs the app with fake notifications and a fake server, and checks which reminders it files and
 * where its push token goes. The fixture seeds a named learner with lesson progress before the app
 * starts. Losing the focus files the reminders and regaining it withdraws them, so the tests steer
 * everything through the focus. The outcome is read both from a text file in the data folder and
 * from the pending list of the fake device.
 */
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/FakeHttpServer.h"
#include "support/fakes/FakeLocalNotifications.h"

#include <QFile>

using testing::ElementsAre;

namespace {

/// The shipped reminder table and texts, for a Russian learner who completed lesson 1 and began lesson 2 today.
class RemindersJourney : public AppTest {
protected:
    RemindersJourney()
    {
        app.seedReturningLearner();
        app.seed([] {
            sw().setPlayerName("Аня");
            sw().setLastPlayedLesson(2);
            lw().setLessonTry(2);
            lw().setLessonPartialComplited(1);
            lw().setLessonComplited(1);
            lw().setLessonPartialComplited(2);
        });
    }

    /// Each line of the list as "day time kind".
    QStringList listed() const
    {
        QFile file(app.options.dataFolder + "/active_pushes.txt");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines;
        // The day and time are the eight characters from offset 6, and the kind is the third field
        // between " | " marks.
        for (const QString& line : QString(file.readAll()).split('\n', Qt::SkipEmptyParts))
            lines << line.mid(6, 8) + ' ' + line.section(" | ", 2, 2);
        return lines;
    }

    void returnAndLeave()
    {
        // Settles between the two changes of focus, so that the old reminders are gone before new
        // ones are filed under the current settings.
        app.setFocused(true);
        app.settle();
        app.setFocused(false);
    }
};

} // namespace

TEST_F(RemindersJourney, LeavingSchedulesTheWeekAndReturningCancelsIt)
{
    app.start();
    app.setFocused(false);
    EXPECT_THAT(listed(),
                ElementsAre("10 17:00 str_word_push", "11 10:00 str_new_day_begins", "11 11:00 str_word_push",
                            "11 15:00 str_repeate_push_is_active", "11 19:00 str_push_uncomplited_level",
                            "12 19:00 str_you_missed_lessons_get_star_push",
                            "13 19:00 str_you_missed_lessons_get_star_push", "14 18:30 str_push_repeate_not_compleated",
                            "17 18:30 str_push_dialog_not_started", "18 18:30 str_push_pvp_try_count_increased"));
    // A reference, so the checks further down see the list as it is after each change of focus.
    const auto& pending = app.device.notifications->pending;
    ASSERT_EQ(pending.size(), 10);
    EXPECT_TRUE(pending[0].message.startsWith("Аня, пора повторить урок 1."));
    // A brace or "str_" in a message would be a placeholder or a text key that was not filled in.
    for (const auto& reminder : pending)
        EXPECT_FALSE(reminder.message.contains('{') || reminder.message.contains("str_"))
            << qPrintable(reminder.message);

    app.setFocused(true);
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(listed().isEmpty());

    sw().setNotifyWordsOn(false);
    returnAndLeave();
    // Two of the ten reminders are of the kind str_word_push, so eight are left without them.
    EXPECT_EQ(pending.size(), 8);
    sw().setNotifyOn(false);
    returnAndLeave();
    EXPECT_TRUE(pending.empty());
}

TEST_F(RemindersJourney, ThePushTokenReachesTheServerUserAndNoLog)
{
    FakeHttpServer server;
    app.seed([] { sw().setServerUserId(7); });
    app.settings << server.settings() << R"({"testMode": true})";
    app.start();
    app.runFor(2);

    const QString token = sw().getPushToken();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_TRUE(std::ranges::any_of(server.requests(), [&](const FakeHttpServer::Request& request) {
        return request.path.startsWith("/users") && request.body.contains(token.toUtf8());
    }));
    // Proves that the line about the token was written at all; otherwise the check after it would
    // pass on an empty log.
    EXPECT_TRUE(app.log.contains("Received Registration Token: "));
    EXPECT_FALSE(app.log.contains(token));
}
