/*
 * Checks which reminders the rules derive from a learner's progress, and how they are handed to
 * the device and written to lists. The first tests change the stored progress and read
 * remindersFor through reminders or once, which schedule nothing. The later ones call SendPush or
 * the whole scheduler and look at the fake device and the two list files. Those files are compared
 * after WritePushesToFile has run. The clock is virtual, so due times are exact.
 */
#include "platform/BuildSettings.h"
#include "services/reminders/NotificationScheduler.h"
#include "services/reminders/ProgressFacts.h"
#include "services/reminders/ReminderRules.h"
#include "storage/StorageTest.h"
#include "storage/content/PushConfig.h"
#include "storage/orm/Connection.h"
#include "storage/records/LocalizedString.h"
#include "support/LocalZone.h"
#include "support/fakes/FakeLocalNotifications.h"
#include "support/fakes/Provide.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A Russian learner at noon on 10 March, with texts that show nothing but their placeholders.
class Reminders : public StorageTest {
protected:
    Reminders()
    {
        sw().setNativeLanguage("ru");
        // The texts go in before a rule looks one up. The same text fills each language column, so
        // the learner's language does not change the wording.
        orm::Connection strings(pathOf("Lines.db3"));
        for (const auto& [key, text] : std::map<QString, QString>{{"str_push_title", "Title"},
                                                                  {"str_student", "Student"},
                                                                  {"str_driver", "Driver"},
                                                                  {"str_waiter", "Waiter"},
                                                                  {"plain", "Plain"},
                                                                  {"str_repeate_push_is_active", "{0} {1}"},
                                                                  {"str_few_repeate_push_is_active", "{0}"},
                                                                  {"str_push_repeate_not_compleated", "Overdue"},
                                                                  {"str_push_uncomplited_level", "{0} {1}"},
                                                                  {"str_push_mini_test_avalible", "Exam"},
                                                                  {"str_word_push", "{0}"},
                                                                  {"str_new_day_begins", "{0} {4}"},
                                                                  {"str_you_missed_lessons_get_star_push", "{0} {1}"},
                                                                  {"str_dialog_not_started_push", "{0}"},
                                                                  {"str_dialog_not_compleated_push", "{0}"}})
            strings.insert(LocalizedString{key, text, text, text, text});
    }

    /// Each as "day time text".
    static QStringList reminders(const PushesEngTable& row)
    {
        QStringList lines;
        // Facts are gathered anew on each call, so a change made by the test shows in the next
        // list.
        for (const PushDataNew& reminder : remindersFor(row, ProgressFacts::gather()))
            lines << reminder.DateTime.toString("d HH:mm ") + reminder.Message;
        return lines;
    }

    // A row with a single reminder, which begins at the current time unless minutes are given.
    static QStringList once(const QString& kind, int minutesFromNow = 0)
    {
        return reminders({.push_id = kind, .start_interval = minutesFromNow, .repeats = 1});
    }

    static void send(const QString& text, DateTime time)
    {
        Notifications::instance().SendPush({"id", "Title", text, time});
    }
    QString activeList() const { return contentsOf(pathOf("active_pushes.txt")); }

    std::shared_ptr<FakeLocalNotifications> device = provideFake<FakeLocalNotifications>();
};

} // namespace

TEST_F(Reminders, RowsCountFromMidnightOrFromNow)
{
    // With the last value set, the row counts from midnight: 600 + 30 minutes is 10:30, repeated
    // every 1440 minutes. The first is already past at noon and still listed here; past ones are
    // dropped on sending.
    EXPECT_THAT(reminders({"plain", 30, 3, 1440, 600}),
                ElementsAre("10 10:30 Plain", "11 10:30 Plain", "12 10:30 Plain"));
    EXPECT_THAT(once("plain", 120), ElementsAre("10 14:00 Plain"));
    EXPECT_THAT(once("str_bot_attacked"), IsEmpty());
    sw().setPlayerName("Ann");
    // The number in the text starts at 2 and rises by one with each repeat.
    EXPECT_THAT(reminders({"str_you_missed_lessons_get_star_push", 0, 2, 60}),
                ElementsAre("10 12:00 Ann 2", "10 13:00 Ann 3"));
}

TEST_F(Reminders, OnlyCompletedLessonsAwaitRepetition)
{
    // A lesson finished in part is named by the reminder for incomplete ones and has nothing to
    // repeat yet.
    lw().setLessonPartialComplited(3);
    EXPECT_THAT(once("str_push_uncomplited_level"), ElementsAre("10 12:00 Student 3"));
    EXPECT_THAT(once("str_repeate_push_is_active") + once("str_push_repeate_not_compleated"), IsEmpty());

    completeLesson(1);
    // The time comes from the lesson's repetition, not from the row, which would begin at noon on
    // the 10th.
    EXPECT_THAT(once("str_repeate_push_is_active"), ElementsAre("11 15:00 Student 1"));
    EXPECT_THAT(once("str_few_repeate_push_is_active"), IsEmpty());
    // The row falls at noon on the 10th, 11th and 12th, and only the last comes after the
    // repetition at 15:00 on the 11th.
    EXPECT_THAT(reminders({"str_push_repeate_not_compleated", 0, 3, 1440}), ElementsAre("12 12:00 Overdue"));

    Clock::setVirtualTime({2027, 3, 11, 8, 0});
    completeLesson(3);
    // With two lessons waiting, the text for several replaces the one that names a single lesson.
    // Lesson 3 is now complete, so its own reminder is gone as well.
    EXPECT_THAT(once("str_few_repeate_push_is_active"), ElementsAre("11 15:00 Student"));
    EXPECT_THAT(once("str_repeate_push_is_active") + once("str_push_uncomplited_level"), IsEmpty());
}

TEST_F(Reminders, ExamsAndDialogsAreNamedWhileTheyWait)
{
    EXPECT_THAT(once("str_push_mini_test_avalible") + once("str_push_dialog_not_compleated"), IsEmpty());
    examWorker().createExamSession(5, ww().getWordsForLesson(1));
    // The dialog just begun supplies Driver, and Waiter is the one still to be started.
    dialogsWorker().createIfNotExist("taxi");
    EXPECT_THAT(once("str_push_mini_test_avalible"), ElementsAre("10 12:00 Exam"));
    EXPECT_THAT(once("str_push_dialog_not_compleated"), ElementsAre("10 12:00 Driver"));
    EXPECT_THAT(once("str_push_dialog_not_started"), ElementsAre("10 12:00 Waiter"));
}

TEST_F(Reminders, WordRemindersKeepQuietHoursAndTheirOwnSwitch)
{
    // The words are answered at 11:57, 11:58 and 11:59. Reminders take the newest first, begin at
    // its answer time and end when the words run out, though ten were asked for.
    for (int word = 1; word <= 3; ++word)
        ww().setQuestoinFirstLessonAnswerTime(wordId(word), DateTime(2027, 3, 10, 11, 56 + word));
    // 11:59 plus 540 minutes is 20:59, which still goes out. Nine hours later is 05:59 on the
    // 11th, a quiet hour, and moves to 11:00 on the following day, the 12th.
    EXPECT_THAT(reminders({"str_word_push", 0, 10, 540}),
                ElementsAre("10 11:59 to word3 - слово3", "10 20:59 to word2 - слово2", "12 11:00 to word1 - слово1"));
    // One minute more gives 21:00, which is already quiet and moves to 11:00 on the 11th. The next
    // counts from the moved time: 11:00 plus 541 minutes is 20:01.
    EXPECT_THAT(reminders({"str_word_push", 0, 10, 541}),
                ElementsAre("10 11:59 to word3 - слово3", "11 11:00 to word2 - слово2", "11 20:01 to word1 - слово1"));
    // This switch stops word reminders apart from the general one, setNotifyOn.
    sw().setNotifyWordsOn(false);
    EXPECT_THAT(once("str_word_push"), IsEmpty());
}

TEST_F(Reminders, WithoutAnsweredWordsALessonJustOpenedLendsItsOwn)
{
    sw().setLastPlayedLesson(2);
    lw().setLessonTry(2);
    // No word has been answered, so the first word of lesson 2 stands in, at the current time.
    EXPECT_THAT(once("str_word_push"), ElementsAre("10 12:00 to word11 - слово11"));
    // Four days later the lesson no longer counts as just opened.
    Clock::setVirtualTime({2027, 3, 14, 12, 0});
    EXPECT_THAT(once("str_word_push"), IsEmpty());
}

TEST_F(Reminders, AReminderWhoseWordsCannotBeNamedKeepsTheTextThatTheRowHadBefore)
{
    sw().setLastPlayedLesson(1);
    // value(0) gives an empty string for an empty list, so a missing reminder fails the check and
    // does not crash the test.
    EXPECT_TRUE(once("str_new_day_begins").value(0).startsWith("10 12:00 20 слово"));
    for (int word = 1; word <= 3; ++word)
        ww().setQuestoinFirstLessonAnswerTime(wordId(word), DateTime(2027, 3, 10, 11, 56 + word));
    // Without its translation word 2 cannot be named. Its reminder keeps its time, 12:59, but
    // repeats the text for word 3, and the row then goes on to word 1.
    sql(pathOf("Questions.db3"), "UPDATE QuestionEngTable SET question_ru = '' WHERE questionId = 'w2'");
    EXPECT_THAT(reminders({"str_word_push", 0, 3, 60}),
                ElementsAre("10 11:59 to word3 - слово3", "10 12:59 to word3 - слово3", "10 13:59 to word1 - слово1"));

    // A learner who has not chosen a language yet has no translation of any word.
    sw().setNativeLanguage("needSelect");
    // No earlier text exists here to fall back on, so the placeholders stay as they are.
    EXPECT_THAT(once("str_new_day_begins") + once("str_word_push"), ElementsAre("10 12:00 {0} {4}", "10 11:59 {0}"));
    // With these questions gone the text cannot be filled in Russian either; the reminder still
    // comes and the failure is logged.
    sql(pathOf("Questions.db3"), "DELETE FROM QuestionEngTable WHERE id BETWEEN 11 AND 17");
    sw().setNativeLanguage("ru");
    EXPECT_THAT(once("str_new_day_begins"), ElementsAre("10 12:00 {0} {4}"));
    EXPECT_TRUE(log.contains("NOTIFY 3 | "));
    // For a lesson number this high there is no reminder at all, not even an unfilled one.
    sw().setLastPlayedLesson(99);
    EXPECT_THAT(once("str_new_day_begins"), IsEmpty());
}

TEST_F(Reminders, FutureOnesAreScheduledAndListedInOrderUntilCleared)
{
    send("later", {2027, 3, 12, 10, 0});
    send("past", Clock::now().addMinutes(-1));
    // The half second shows in the list's wait, while the printed due time stops at whole seconds.
    send("soon", Clock::now().addSeconds(60.5));
    // With reminders off, the next one goes to the second list and not to the device.
    sw().setNotifyOn(false);
    send("off", {2027, 3, 10, 13, 0});
    Notifications::instance().WritePushesToFile();

    ASSERT_EQ(device->pending.size(), 2);
    // The device keeps the order of sending, so "later" comes first, while the file is sorted by
    // due time.
    EXPECT_EQ(device->pending[0].due, DateTime(2027, 3, 12, 10, 0));
    // The last column is the wait, with days before the dot: noon on the 10th to 10:00 on the 12th
    // is 1.22:00:00.
    EXPECT_EQ(activeList(), "27/03/10 12:01:00 | Title | id | soon | 00:01:00.5000000\n"
                            "27/03/12 10:00:00 | Title | id | later | 1.22:00:00\n");
    EXPECT_EQ(contentsOf(pathOf("not_active_pushes.txt")), "27/03/10 13:00:00 | Title | id | off | 01:00:00\n");

    Notifications::instance().clearLocalNotifications();
    EXPECT_TRUE(device->pending.empty());
    EXPECT_EQ(activeList() + contentsOf(pathOf("not_active_pushes.txt")), "");
}

TEST_F(Reminders, TheirWaitCountsTheHourThatTheClocksSkip)
{
    const LocalZone zone("America/New_York");
    // New York skips 02:00 to 03:00 on 14 March 2027. From 16:00 to 10:00 the clock face moves 18
    // hours, but only 17 pass, and both lists must show 17.
    Clock::setVirtualTime({2027, 3, 13, 16, 0});
    send("sunday", {2027, 3, 14, 10, 0});
    sw().setNotifyOn(false);
    send("off", {2027, 3, 14, 10, 0});
    Notifications::instance().WritePushesToFile();

    ASSERT_EQ(device->pending.size(), 1);
    EXPECT_EQ(device->pending[0].due, DateTime(2027, 3, 14, 10, 0));
    EXPECT_EQ(activeList(), "27/03/14 10:00:00 | Title | id | sunday | 17:00:00\n");
    EXPECT_EQ(contentsOf(pathOf("not_active_pushes.txt")), "27/03/14 10:00:00 | Title | id | off | 17:00:00\n");
}

TEST_F(Reminders, TheTestBurstSurvivesABrokenDatabaseAndUnwritableLists)
{
    BuildSettings::instance().overrideWith(R"({"testMode": true})");
    // The first use creates the database file, which has to exist before its table can be dropped.
    PushConfig::instance();
    sql(pathOf("push_config.db3"), "DROP TABLE PushesEngTable");
    // A directory under the list's name makes writing the list fail.
    QDir(options.dataFolder).mkdir("active_pushes.txt");
    NotificationScheduler::scheduleAllnotif();

    // The five test reminders come from test mode and not from the table, so they are still
    // scheduled; both failures end up in the log.
    ASSERT_EQ(device->pending.size(), 5);
    EXPECT_EQ(device->pending.back().message, "TEST PUSH 5");
    EXPECT_EQ(device->pending.back().due, DateTime(2027, 3, 10, 12, 5, 10));
    EXPECT_TRUE(log.contains("NOTIFY -1 | "));
    EXPECT_TRUE(log.contains("Notifications | Cannot write"));
}
