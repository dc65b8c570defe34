/*
 * Checks the storage workers through the same calls the app makes: settings, word history, lesson
 * and exam progress, word lists, dialogs, tutorials, duels and favourites. Each test starts from
 * the fixture's fresh progress, changes it through one worker and often reads the effect through
 * another, since a stored answer or session touches words, lessons and courses alike. Where the
 * exact row matters, or a stored value has to be broken, the tests run SQL on the progress file.
 * Time comes from the virtual clock, so due dates and daily plans are reached by setting it.
 */
#include "app/base/AppConfig.h"
#include "app/base/CommandDispatcher.h"
#include "app/base/Session.h"
#include "storage/StorageHooks.h"
#include "storage/StorageTest.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;
using enum GameType;

namespace {

std::vector<QString> idsOf(const std::vector<QuestionHistory>& rows)
{
    return DBWordsWorker::listQHToListStr(rows);
}

} // namespace

class SettingsTest : public StorageTest {};

// Each key is first given a value other than its default, so a removal shows up as the default
// coming back: course 2 set to 0 reads as 1. The restart proves that the result was stored and not
// just remembered.
TEST_F(SettingsTest, ZeroAndNullRemoveAKeyWhileFalseAndEmptyAreKept)
{
    sw().setCourseNumber(2);
    sw().setCourseNumber(0);
    sw().setSoundOn(false);
    sw().setMapType("");
    sw().setNativeLanguage("ru");
    sw().setNativeLanguage(QString());
    sw().setFloatValue("volume", 0.5);
    EXPECT_EQ(sw().getNativeLanguage(), "needSelect");
    restart();

    EXPECT_EQ(sw().getCourseNumber(), 1);
    EXPECT_FALSE(sw().getSoundOn());
    // The default map type is "big_map", so an empty answer shows that the empty text itself was
    // kept.
    EXPECT_EQ(sw().getMapType(), "");
    EXPECT_EQ(sw().getFloatValue("volume", 1), 0.5);
    EXPECT_FALSE(sw().getLastCloseTime().isSet());
}

TEST_F(SettingsTest, KeysWithRulesOfTheirOwn)
{
    // Wins are held between 0 and 6: 9 is cut to 6, and 6 - 10 gives 0 rather than -4.
    sw().setPvPVins(9);
    EXPECT_EQ(sw().getPvPVins(), 6);
    sw().addPvPVins(-10);
    EXPECT_EQ(sw().getPvPVins(), 0);

    sw().setLastPlayedLesson(5);
    // Going back to lesson 3 does not lower the first number, while the second accessor does give
    // the 3.
    sw().setLastPlayedLesson(3);
    EXPECT_EQ(sw().getLastPlayedLesson(), 5);
    EXPECT_EQ(sw().getLaterPlayedLesson(), 3);

    // The variant suffix of a language and the "str_" prefix of a rank are dropped, so callers may
    // pass either form.
    sw().setUI_Lang("ru_1");
    EXPECT_EQ(sw().UI_Lang(), "ru");
    sw().setRankId("str_rank_2");
    EXPECT_EQ(sw().getRankId(), "rank_2");

    sw().setLoginMethod(Quorvin::LoginMethod::VK);
    // The login method is stored by its name. A name that matches no method reads as not logged in
    // instead of failing.
    EXPECT_EQ(sw().getStrValue("LoginMethod", ""), "VK");
    sw().setStrValue("LoginMethod", "Pigeon");
    EXPECT_EQ(sw().getLoginMethod(), Quorvin::LoginMethod::NotLogged);
}

// What the app cannot have written (a text in a number's column, a number beyond the type, no value, bytes) reads as
// the accessor's default, of every type.
TEST_F(SettingsTest, AValueThatCannotBeReadStandsForTheDefault)
{
    // SQLite lets a column hold a value of another type, so each of these updates succeeds and the
    // trouble first shows on reading. 4294967298 is 2^32 + 2: cut to 32 bits it would pass for
    // course 2, so expecting the default 1 tells a refusal from a silent cut.
    const std::pair<QString, const char*> damages[] = {
        {"Course", "intValue='x'"},
        {"Course", "intValue=''"},
        {"Course", "intValue=2.5"},
        {"Course", "intValue=99999999999999999999"},
        {"Course", "intValue=4294967298"},
        {"Course", "intValue=NULL"},
        {"SoundOn", "intValue='no'"},
        {"SoundOn", "intValue=NULL"},
        {"MapType", "strValue=NULL"},
        {"MapType", "strValue=x'80ff'"},
        {"FirstStartTime", "dtValue='2027-03-01 09:00'"},
        {"FirstStartTime", "dtValue=-1"},
        {"FirstStartTime", "dtValue=9223372036854775807"},
        {"FirstStartTime", "dtValue=1e30"},
        {"volume", "floatValue='loud'"},
        {"volume", "floatValue=1e300"},
    };
    for (const auto& [key, damage] : damages) {
        SCOPED_TRACE(formatText("{0}: {1}", key, damage).toStdString());
        // All five values are written anew in every round, because the round before left one of
        // them damaged. None equals its default, so a fallback cannot be mistaken for the stored
        // value.
        sw().setCourseNumber(3);
        sw().setSoundOn(false);
        sw().setMapType("small_map");
        sw().setFirstStartTime({2027, 3, 1, 9, 0});
        sw().setFloatValue("volume", 0.5);
        // The update comes from a second connection while the app is running, so the getters below
        // must see the table as it is now.
        sql(formatText("UPDATE SettingsValues SET {0} WHERE key='{1}'", damage, key));
        // Remembers where the log stood, so that a message from an earlier round for the same key
        // cannot satisfy the check.
        const qsizetype seen = log.lines().size();

        EXPECT_EQ(sw().getCourseNumber(), key == "Course" ? 1 : 3);
        // False was stored and true is the default, so sound reads as on just when its own key is
        // damaged. The other checks follow the same pattern and also prove that the damage does
        // not spread to other keys.
        EXPECT_EQ(sw().getSoundOn(), key == "SoundOn");
        EXPECT_EQ(sw().getMapType(), key == "MapType" ? "big_map" : "small_map");
        EXPECT_EQ(sw().getFirstStartTime().isSet(), key != "FirstStartTime");
        EXPECT_EQ(sw().getFloatValue("volume", 1), key == "volume" ? 1 : 0.5);
        EXPECT_THAT(log.lines().mid(seen).join('\n').toStdString(),
                    testing::HasSubstr(
                        formatText("DBSettingsWorker | {0} | the stored value cannot be read", key).toStdString()));
    }
}

class WordHistoryTest : public StorageTest {
protected:
    // Stores a right answer given inside a lesson; only the word, the game and the slips vary.
    static void answerInLesson(int word, GameType type, int hints = 0, int errors = 0)
    {
        ww().setQuestionAnswer(wordId(word), true, type, hints, true, errors);
    }
};

// Answers are given in one game and read through another of the same family, so both must share
// one score. The points run 1, 2, 3, then a wrong answer takes them to 2, a wrong one with two
// errors to 0, and the next right one back to 1.
TEST_F(WordHistoryTest, ScoresAnswers)
{
    struct Answer {
        bool right, inLesson;
        int hints, errors, pointsAfter;
    };
    for (const Answer answer : std::vector<Answer>{{true, false, 0, 0, 1},
                                                   {true, false, 0, 0, 2},
                                                   {true, true, 1, 0, 3},
                                                   {false, true, 0, 0, 2},
                                                   {false, false, 0, 2, 0},
                                                   {true, true, 1, 1, 1}}) {
        ww().setQuestionAnswer("w1", answer.right, GameTypeVariantsReverse, answer.hints, answer.inLesson,
                               answer.errors);
        EXPECT_EQ(ww().getPointsCountFor("w1", GameTypeSort), answer.pointsAfter);
    }
    // The voice game raises the number of answers from 6 to 7 but leaves points, errors and hints
    // alone. The errors are 2 + 1 = 3 and the hints 1 + 1 = 2, with none of the five passed here.
    answerInLesson(1, GameTypeVoiceRecognize, 5, 5);
    EXPECT_EQ(sql("SELECT QuestionAnswers, QuestionPointsSort, QuestionErrorsSort, QuestionHintsSort "
                  "FROM QuestionHistorys WHERE QuestionId='w1'"),
              "7|1|3|2");
    EXPECT_EQ(ww().getSummErrorsFor("w1"), 3);
    EXPECT_EQ(ww().getHintsCount(1), 2);

    // A lesson goes on when an answer cannot be stored, and the loss is logged as the error it is.
    sql("ALTER TABLE QuestionHistorys RENAME QuestionPointsKeyb TO misnamed");
    EXPECT_NO_THROW(answerInLesson(2, GameTypeKeyboard));
    // Neither the count nor the time of the first answer was kept, so the failed store left no
    // half-written row.
    EXPECT_EQ(sql("SELECT QuestionAnswers, firstLessonAnswerTime FROM QuestionHistorys WHERE QuestionId='w2'"),
              "0|0.0");
    EXPECT_TRUE(log.contains("setQuestionAnswer exeption"));
}

// The handler adds the number of learned words at the moment of the announcement. The sum is 1
// only if the word already counts by then and the command comes once: too early would add 0, and a
// second one for the repeated answer would make it 2.
TEST_F(WordHistoryTest, TheFifthFamilyMakesAWordLearnedOnce)
{
    int announced = 0;
    CommandDispatcher::Bind(DBWordsWorker::WORD_LEARNED, &db(),
                            [&](const Command&) { announced += ww().getCountLearnedWords(); });
    for (const GameType type : {GameTypeVariants, GameTypeSort, GameTypeSound, GameTypeKeyboard})
        answerInLesson(1, type);
    EXPECT_EQ(announced, 0);
    answerInLesson(1, GameTypeFullKeyboard);
    answerInLesson(1, GameTypeFullKeyboard);

    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ww().getSummPointsCount("w1"), 15);
    EXPECT_THAT(ww().getCompletedQuestionsIds(1, GameTypeSound), ElementsAre("w1"));
    EXPECT_EQ(ww().getCountLearnedWordsIn({"w1", "w2"}), 1);
}

// Words 1 to 3 get their first answers at noon on the 11th, 12th and 13th. On the 14th at 13:00
// word 1 is three days and an hour old and drops out, although it was answered again just now;
// going by the last answer would put it first.
TEST_F(WordHistoryTest, RecentWordsGoByTheirFirstAnswer)
{
    for (const int word : {1, 2, 3}) {
        Clock::setVirtualTime({2027, 3, 10 + word, 12, 0});
        answerInLesson(word, GameTypeVariants);
    }
    Clock::setVirtualTime({2027, 3, 14, 13, 0});
    answerInLesson(1, GameTypeSort);
    EXPECT_THAT(idsOf(ww().getLatestAnsweredQuestionsInLesson(10)), ElementsAre("w3", "w2"));
}

// One set of slips is read through every query that sorts by difficulty, and they differ in how
// they treat a skipped word, an untouched one and one answered without a slip.
TEST_F(WordHistoryTest, OrdersWordsByHardness)
{
    answerInLesson(2, GameTypeVariants, 1, 0);
    answerInLesson(3, GameTypeSound, 0, 1);
    answerInLesson(4, GameTypeKeyboard, 0, 4);
    answerInLesson(5, GameTypeKeyboard);
    answerInLesson(25, GameTypeSort, 2, 1);
    ww().setWordSkiped("w4", true);
    for (const char* id : {"w25", "w4", "w2"})
        ww().setWordLiked(id, true);

    // Four errors come first, then one error with two hints, one error alone, and one hint alone.
    // The clean w5 is not listed, while the skipped w4 still is.
    EXPECT_THAT(idsOf(ww().getHardestWords(10)), ElementsAre("w4", "w25", "w3", "w2"));
    // Within a lesson the words with slips lead, followed by those not yet answered, then the
    // clean w5, and the skipped w4 at the very end.
    EXPECT_THAT(idsOf(ww().getWordsForLessonSorted(1)),
                ElementsAre("w3", "w2", "w1", "w6", "w7", "w8", "w9", "w10", "w5", "w4"));
    // Here the skipped w4 is left out although it has the most errors, whereas the query for the
    // course below puts it first.
    EXPECT_THAT(idsOf(ww().getWorstRandQuestionsForLevels(1, 2, 3, 4, 2)), ElementsAre("w25", "w3"));
    EXPECT_THAT(idsOf(ww().getWorstRandQuestionsForCourse(1, 3)), ElementsAre("w4", "w25", "w1"));
    // The result follows the lesson's sorting, not the order of the ids asked for, and an unknown
    // id is left out without an error.
    EXPECT_THAT(idsOf(ww().getWordsForIds({"w4", "w2", "w3", "none"})), ElementsAre("w3", "w2", "w4"));
    // The argument changes the order alone; the same three words come back each time. The first
    // result is in text order, where "w25" stands before "w4".
    EXPECT_THAT(ww().getLikedWords(1), ElementsAre("w2", "w25", "w4"));
    EXPECT_THAT(ww().getLikedWords(2), ElementsAre("w4", "w25", "w2"));
    EXPECT_THAT(ww().getLikedWords(4), ElementsAre("w25", "w2", "w4"));
    EXPECT_THAT(ww().getLikedWords(7), ElementsAre("w2", "w4", "w25"));

    // Answers with errors are not enough for these statistics: they stay empty until lessons have
    // been completed.
    EXPECT_THAT(ww().getErrorStats(), IsEmpty());
    for (const int lesson : {3, 2, 1})
        completeLesson(lesson);
    EXPECT_THAT(ww().getErrorStats(), ElementsAre(2, 1));
}

// Asking whether a word is liked takes a missing row for "no" without a report. Asking for the
// word itself returns nothing and sends one line naming the id.
TEST_F(WordHistoryTest, AMissingRowIsReportedToTheServer)
{
    QString reported;
    StorageHooks::reportToServer.fill([&](const QString& line) { reported = line; });
    EXPECT_FALSE(ww().isWordLiked("ghost"));
    EXPECT_EQ(reported, "");
    EXPECT_FALSE(ww().getWordForIds("ghost"));
    EXPECT_EQ(reported, "SpecialEvent DBWordsWorker::getWordForIds null QuestionHistory id = ghost");
}

class LessonProgressTest : public StorageTest {};

// Lesson 1 has ten words and one is skipped, so nine right answers complete a step. The same
// session object is stored twice and grows in between, as it does while a lesson is played.
TEST_F(LessonProgressTest, StepsAreCompleteWithoutTheSkippedWords)
{
    ww().setWordSkiped("w1", true);
    SessionInfo session(1);
    session.getGameInfo(GameTypeLearn).addRightAnswers(ww().getNotSkipedWords(1));
    ww().setLevelSession(session);
    EXPECT_EQ(lw().getLessonInfo(1)->starsCount, 1);
    EXPECT_FALSE(lw().getLessonPartialComplited(1));

    session.getGameInfo(GameTypeVariantsReverse).addRightAnswers(ww().getNotSkipedWords(1));
    // One right answer of nine leaves this step unfinished, so the lesson counts as partly but not
    // fully complete.
    session.getGameInfo(GameTypeKeyboard).addAnswers({rightAnswer("w2")});
    ww().setLevelSession(session);
    EXPECT_TRUE(lw().getLessonPartialComplited(1));
    EXPECT_FALSE(lw().isLessonComplited(1));

    const SessionInfo stored = ww().getLevelSession(1);
    EXPECT_EQ(stored.starsCount(), 2);
    EXPECT_EQ(stored.getGameInfo(2).getRightAnswersCount(), 9);
    // Steps can also be asked for by number; 4 is the keyboard step, which holds the single answer
    // given above.
    EXPECT_THAT(stored.getGameInfo(4).getRightAnswers(), ElementsAre("w2"));
    // Storing a session also marks the words answered in it, without a separate call for each
    // answer.
    EXPECT_TRUE(ww().findWord("w2")->answered(GameTypeKeyboard));
}

// A lesson completed at 23:59 on the 10th is due at 15:00 on the 11th, after little more than
// fifteen hours.
TEST_F(LessonProgressTest, ACompletedLessonIsDueAtThreeTheNextAfternoon)
{
    Clock::setVirtualTime({2027, 3, 10, 23, 59});
    completeLesson(2);
    Clock::setVirtualTime({2027, 3, 11, 14, 59});
    // Completing it again a minute before it is due must not move the date. Counted anew from the
    // 11th, it would not be due at 15:01 below.
    completeLesson(2);
    EXPECT_TRUE(lw().isRepeateSchedule(2));
    EXPECT_FALSE(lw().isRepeate(2));
    // 0 means that no lesson is due.
    EXPECT_EQ(lw().getFirstRepeateOnCourse(1), 0);

    Clock::setVirtualTime({2027, 3, 11, 15, 1});
    EXPECT_TRUE(lw().isRepeate(2));
    EXPECT_EQ(lw().getFirstRepeateOnCourse(1), 2);
    // Only the lessons passed in are looked at, so the due lesson 2 is not found.
    EXPECT_EQ(lw().getFirstRepeate({1, 3}), 0);
    lw().setLessonRepeated(2);
    EXPECT_FALSE(lw().isRepeate(2));
}

// Lesson 50 ends the first course and 100 the second. Finishing 50 is enough, even with the
// lessons before it untouched, and it opens 51 but not 52.
TEST_F(LessonProgressTest, FinishingACourseOpensTheNextButNoneBeyondTheLast)
{
    EXPECT_FALSE(lw().isLessonOpened(51));
    completeLesson(50);
    EXPECT_EQ(sw().getCourseNumber(), 2);
    EXPECT_TRUE(lw().isLessonOpened(51));
    EXPECT_FALSE(lw().isLessonOpened(52));

    completeLesson(100);
    // There is no third course, so the number stays at 2 instead of pointing at a course without
    // lessons.
    EXPECT_EQ(sw().getCourseNumber(), 2);
    EXPECT_THAT(courseWorker().getOpenedCourses(), ElementsAre(2));
    EXPECT_EQ(lw().getLastComplitedLesson(true), 100);
}

// The second try comes a second later and must not replace the first time. The seconds add up to
// 12.7 and read as 12, so parts of a second are cut rather than rounded.
TEST_F(LessonProgressTest, KeepsTheFirstTryAndSumsTheTime)
{
    lw().setLessonTry(1);
    runFor(1);
    lw().setLessonTry(1);
    lw().addLessonTime(1, 6.2);
    lw().addLessonTime(1, 6.5);
    EXPECT_EQ(lw().getFirstTryTime(1), DateTime(2027, 3, 10, 12, 0));
    EXPECT_EQ(lw().getLessonTime(1), 12);
}

// Lesson 52 belongs to course 2, so opening it opens the course, and the later request to close
// that course has no effect. A 0 in the save leaves lesson 53 closed.
TEST_F(LessonProgressTest, ACourseOpenedByTheServerCannotBeClosed)
{
    lw().openLessonsAsInSave({{"LevelOpened_52", 1}, {"LevelOpened_53", 0}});
    courseWorker().setCourseOpened(2, OpenReason::none, false);
    EXPECT_TRUE(courseWorker().isCourseOpened(2));
    EXPECT_EQ(lw().getLessonOpenedReason(52), OpenReason::fromServer);
    EXPECT_FALSE(lw().isLessonOpened(53));
}

TEST_F(LessonProgressTest, ExamsArePassedPerDifficultyAndKeepTheirBestStars)
{
    DBExamWorker& exams = examWorker();
    exams.createExamSession(5, ww().getWordsForIds({"w1", "w2", "w3"}));
    // Word 1 is right, word 2 has an empty answer, and word 3 is not answered at all; both of the
    // latter remain to be done.
    exams.setExamSession(5, {rightAnswer("w1"), {"w2", "", false, 0, 0}}, 2);
    EXPECT_THAT(idsOf(exams.getExamDontComplitedQuestions(5, 2)), ElementsAre("w2", "w3"));
    // Difficulty 1 still has all three words, since the answers counted for difficulty 2 alone.
    // Asked without a difficulty, the count is 2.
    EXPECT_EQ(exams.getExamDontComplitedQuestionsCount(5, 1), 3);
    EXPECT_EQ(exams.getExamDontComplitedQuestionsCount(5), 2);
    EXPECT_THAT(exams.getActeveAndNotComplitedExams(), ElementsAre(5));

    exams.setExamSession(5, {rightAnswer("w2"), rightAnswer("w3")}, 2);
    exams.setExamComplited(5, 3);
    // A later, poorer result leaves the three stars in place, and the exam is still counted once.
    exams.setExamComplited(5, 2);
    EXPECT_EQ(exams.getExamDontComplitedQuestionsCount(5), 0);
    EXPECT_EQ(exams.getExamStars(5), 3);
    EXPECT_EQ(exams.getCompletedExamesCount(), 1);
}

// The second update on the same day changes nothing, so the plan starts at lesson 2 even though
// that one is complete too.
TEST_F(LessonProgressTest, ThePlanMovesOnOnceADay)
{
    completeLesson(1);
    db().updateDateStartLevel();
    completeLesson(2);
    db().updateDateStartLevel();
    EXPECT_EQ(db().getFirstLevelForSchedule(), 2);
    // The plan gives each lesson a day: 2 falls on the 10th, 3 on the 11th and 4 on the 12th.
    EXPECT_EQ(db().getLevelSchedule(4), DateTime(2027, 3, 12, 12, 0));
    EXPECT_EQ(db().getLevelSchedule(2), DateTime(1970, 1, 1));

    // One minute past midnight is enough, because the calendar day counts and not 24 hours. The
    // plan then moves to 3, the first lesson not completed.
    Clock::setVirtualTime({2027, 3, 11, 0, 1});
    db().updateDateStartLevel();
    EXPECT_EQ(db().getFirstLevelForSchedule(), 3);

    sw().setSheduledFirstLevel(12);
    lw().setLessonOpened(11);
    lw().setLessonOpened(12);
    EXPECT_FALSE(db().isLevelScheduled(11));
    EXPECT_TRUE(db().isLevelScheduled(12));
    // Recomputing drops the start set by hand and goes back to 3, although 11 and 12 have been
    // opened.
    db().recomputeShedulerStartLevel();
    EXPECT_EQ(db().getFirstLevelForSchedule(), 3);
}

TEST_F(LessonProgressTest, SessionsAddUpToDayStatistics)
{
    sw().setFirstStartTime();
    db().setSessionTime(30);
    ww().setWordSkiped("w1", true);
    db().setSessionTime(20);
    // A session stored under a date far ahead must not stretch or change the statistics once the
    // clock is back.
    Clock::setVirtualTime({2040, 1, 1});
    db().setSessionTime(5);

    Clock::setVirtualTime({2027, 3, 12, 13, 0});
    ww().setWordLearned("w2");
    Session::instance().sessionTime = 7.9;
    // The 10th has 30 + 20 = 50, the 11th keeps its place with 0, and today shows the running
    // session, 7.9 cut to 7, before it is stored.
    EXPECT_THAT(db().getTimeSpentStats(), ElementsAre(50, 0, 7));
    EXPECT_THAT(db().getLearnedWordsStats(), ElementsAre(1, 2, 2));
}

class WordListStoreTest : public StorageTest {
protected:
    // Adds a word the learner typed in, which has no counterpart in the course. Its id is the text
    // with a suffix, so the same text gives the same id again.
    static int addTyped(const QString& text)
    {
        Question word{.id = 1, .questionId = text + DBSpecLessonWorker::SpecWordPostFixOut, .question_en = text};
        return specLessonWorker().addWordToSpecLesson(word);
    }
};

TEST_F(WordListStoreTest, FillsTheListsInOrderAndRefusesWhatDoesNotFit)
{
    // Ten words fill a list: word 10 goes to the first, 11 to the second, and 55 is the fifth word
    // of the sixth.
    for (int word = 1; word <= 55; ++word)
        ASSERT_EQ(addToList(word), FirstList + (word - 1) / 10);
    EXPECT_EQ(addToList(1), DBSpecLessonWorker::AlreadyKept);

    // The sixth list is the only one with room left. Once it is complete it takes no more words,
    // and its five no longer count as active: 55 - 5 = 50.
    lw().setLessonComplited(FirstList + 5);
    EXPECT_EQ(addToList(56), DBSpecLessonWorker::NoOpenList);
    EXPECT_EQ(specLessonWorker().getActiveSpecWordsCount(), 50);

    // Dropping the lesson opens the list again. Words 56 to 60 fill it, and with six full lists
    // word 61 gets a different refusal from the one for a closed list.
    lw().dropLesson(FirstList + 5);
    for (int word = 56; word <= 60; ++word)
        addToList(word);
    EXPECT_EQ(addToList(61), DBSpecLessonWorker::ListsFull);

    restart();
    // The 60 words kept in lists must not enter the number of course words after a restart.
    EXPECT_EQ(Quorvin::AppConfig::WordsCount(), WordCount);
}

TEST_F(WordListStoreTest, AWordsTwoRowsAreWrittenTogetherAndOverwriteNoOther)
{
    addToList(1);
    addTyped("otter");
    EXPECT_EQ(sql("SELECT questionId, level_number FROM QuestionEngTable"),
              "w1_special|123321\notter_special_out|123321");

    // The index covers rows with a Russian text, which leaves out the typed word. Word 1 takes the
    // single place for this level number, so adding word 2 breaks the rule and throws.
    sql("CREATE UNIQUE INDEX refuse_more ON QuestionEngTable (level_number) WHERE question_ru<>''");
    EXPECT_ANY_THROW(addToList(2));
    // The list is read from the progress rows, so a word 2 showing up here would mean that one of
    // its rows had outlived the failed other.
    EXPECT_THAT(wordsOfLesson(FirstList), ElementsAre("w1_special", "otter_special_out"));
}

TEST_F(WordListStoreTest, DeletingAWordResetsItsOwnListOnly)
{
    addToList(1);
    addToList(2);
    completeLesson(FirstList);
    // Word 3 is in no list, so the call must leave the finished list and its stars alone.
    specLessonWorker().delFromSpecLesson("w3");
    EXPECT_EQ(lw().getLessonInfo(FirstList)->starsCount, 6);

    // Removing one word undoes the whole list's result, although word 2 is still in it. The
    // course's own row of word 1 stays.
    specLessonWorker().delFromSpecLesson("w1");
    EXPECT_EQ(lw().getLessonInfo(FirstList)->starsCount, 0);
    EXPECT_FALSE(lw().isLessonComplited(FirstList));
    EXPECT_FALSE(specLessonWorker().isWordInSpecLesson("w1"));
    EXPECT_TRUE(ww().findWord("w1"));
}

TEST_F(WordListStoreTest, ARepeatedListIsClearedAndItsLearnedWordsCountForTheCourse)
{
    addToList(1);
    addToList(2);
    addTyped("otter");
    completeLesson(FirstList);
    ww().setWordLearned("w1_special");
    ww().setWordsRepeated({rightAnswer("w1_special"), rightAnswer("w2_special")});
    // The list is complete but not yet repeated, so clearing it does nothing and its three words
    // remain.
    specLessonWorker().clearSpecLesson(FirstList);
    EXPECT_EQ(specLessonWorker().getSpecWordsCount(FirstList), 3);

    ww().setLessonRepeated(FirstList);
    specLessonWorker().clearSpecLesson(FirstList);
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 0);
    // Word 1 was learned through its copy in the list, and that passes to the course word when the
    // copy is removed. Word 2 was repeated but not learned.
    EXPECT_THAT(ww().getLearnedWords(), ElementsAre("w1"));
    // A typed word has no course row to fall back on, so it moves to the list of old words. It no
    // longer counts as a list word, yet typing it again is refused.
    EXPECT_THAT(wordsOfLesson(DBSpecLessonWorker::OldWordsSpecLessonNumber), ElementsAre("otter_special_out"));
    EXPECT_EQ(addTyped("otter"), DBSpecLessonWorker::AlreadyKept);
    // The cleared list is back to the state of a new one, ready to be filled again.
    EXPECT_EQ(lw().getLessonInfo(FirstList), LessonProgres::ofWordList(FirstList));
}

class SmallWorkersTest : public StorageTest {};

TEST_F(SmallWorkersTest, DialogProgressIsKeptPerExerciseInStoredOrder)
{
    DBDialogsWorker dialogs;
    dialogs.setComplited("taxi", 1);
    dialogs.setComplited("taxi", 3);
    dialogs.setCurrentStep("cafe", 2, 4);
    // Two completed exercises make 50 percent, so a dialog has four.
    EXPECT_EQ(dialogs.getProgressPercentage("taxi"), 50);
    EXPECT_EQ(dialogs.getCurrentStep("cafe", 2), 4);
    EXPECT_EQ(dialogs.getLastChangeTime("cafe"), Clock::now());
    // The order is that of the shipped dialogs, where taxi comes before cafe, and not the
    // alphabet.
    EXPECT_THAT(dialogs.getAllStartedDialogs(), ElementsAre("taxi", "cafe"));
    EXPECT_EQ(dialogs.getUncompletedDialogID(), "taxi");
    EXPECT_EQ(dialogs.getBreakExerciseDialogID(), "cafe");

    // An id without a shipped dialog is logged as one problem and leaves no progress behind.
    dialogs.setComplited("hotel", 5);
    EXPECT_THAT(log.takeProblems(), testing::SizeIs(1));
    EXPECT_FALSE(dialogs.getLastChangeTime("hotel").isSet());
}

TEST_F(SmallWorkersTest, TutorialStepsDuelFlagsAndFavourites)
{
    tw().setStep(TutorialSiries::Start, 1);
    tw().setStep(TutorialSiries::Start, 2);
    // A series has one row, so the second step replaces the first instead of adding to it.
    EXPECT_EQ(sql("SELECT * FROM TutorialProgress"), "0|2");

    challengeWorker().setSendMessageShowedFor("d1");
    challengeWorker().setChellengeViewed("d1", true);
    // Both setters write to the same row, and the second must not reset the flag set by the first.
    EXPECT_EQ(sql("SELECT * FROM ChallengeStatuses"), "d1|1|0|1");
    EXPECT_FALSE(challengeWorker().isChellengeViewed("d2"));

    const UserInfo ana{.serverId = 7, .playerName = "Ana"};
    favoritesWorker().addFavorites(ana);
    favoritesWorker().addFavorites({.serverId = 7, .playerName = "Other"});
    // Entries are told apart by the server id. The second player with id 7 does not replace the
    // name already stored.
    EXPECT_EQ(favoritesWorker().getUserInfo(7), ana);
    favoritesWorker().removeFavorites(7);
    EXPECT_FALSE(favoritesWorker().isAllreadyInFavorites(7));
}
