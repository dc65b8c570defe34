/*
 * Runs the progress database through its upgrades, starting from old layouts written in plain SQL
 * or from a current file with rows removed. A test closes the app, puts the old file in place,
 * starts the database controller and then compares tables, columns and worker answers with what
 * the old file held. Most upgrades run twice, and the second run must leave the file the same byte
 * for byte. The last tests cover a step that fails halfway and the merging of shipped rows.
 */
#include "engine/scene/Preferences.h"
#include "storage/OldProgressFile.h"
#include "storage/StorageTest.h"
#include "storage/content/QuestionsConfig.h"

#include <QRegularExpression>

class MigrationTest : public StorageTest {
protected:
    /// Leaves the app closed on a progress file made by those statements, as an earlier version would have.
    void replaceProgressFile(const QString& statements)
    {
        // The app must let go of the file before it is removed. Clearing the preferences also
        // forgets which version's shipped rows were merged; otherwise the start would take them as
        // present in a file that never had them.
        quit();
        Preferences::deleteAll();
        QFile::remove(progressPath());
        sql(statements);
    }

    // Starts the database controller alone, so whatever its Init throws reaches the calling test,
    // and the content stores have not yet been opened by the test when it returns.
    void migrate()
    {
        quit();
        Scene::add<DBController>()->Init();
    }

    /// Every migration must leave nothing for a second run to do.
    void migrateTwice()
    {
        migrate();
        const QByteArray once = contentsOf(progressPath());
        // The bytes were read before this second of running, so a late write by the running
        // controller shows up as a difference too.
        runFor(1);
        migrate();
        EXPECT_TRUE(contentsOf(progressPath()) == once);
    }

    QString columnsOf(const QString& table) const
    {
        // Gives the names in table order, parted by single spaces and with none at the end.
        return sql("SELECT group_concat(name, ' ') FROM pragma_table_info('" + table + "')");
    }
};

TEST_F(MigrationTest, TheEarliestLayoutKeepsItsValuesAndGainsEveryTable)
{
    replaceProgressFile(OldProgressFile::Earliest);
    migrateTwice();

    // The old layout knew one difficulty. Exam 5 was completed and w1 passed in it, so all three
    // flags come out set; w2 had not passed and gains nothing.
    EXPECT_EQ(ww().findWord("w1"), (QuestionHistory{.QuestionId = "w1",
                                                    .QuestionLesson = 1,
                                                    .QuestionCourse = 1,
                                                    .QuestionAnswers = 9,
                                                    .firstLessonAnswerTime = 1500000000,
                                                    .QuestionErrorsSound = 2,
                                                    .QuestionPointsKeyb = 3,
                                                    .learned = true,
                                                    .attachedToExamNumber = 5,
                                                    .examenated = true,
                                                    .examenated2 = true,
                                                    .examenated3 = true}));
    EXPECT_FALSE(ww().findWord("w2")->examenated2);
    // Completed exam 5 is credited with three stars, exam 9 keeps its active flag without any, and
    // exam 13, absent from the old file, is added.
    EXPECT_EQ(sql("SELECT * FROM ExamInfos WHERE number<=13"), "5|1|1|3\n9|1|0|0\n13|0|0|0");
    EXPECT_EQ(sql("SELECT COUNT(*), MIN(course), MAX(course) FROM LessonProgreses WHERE lessonNumber<=300"), "300|1|6");
    EXPECT_EQ(sw().getPlayerName(), "Ana");
    EXPECT_EQ(db().WordsCount(), WordCount);
    // Indexes that SQLite makes itself for UNIQUE columns have no SQL text, so the condition
    // leaves them out of the count.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), "7");

    // Saves travel between devices, so names and order are fixed.
    EXPECT_EQ(columnsOf("QuestionHistorys") + ' ',
              QString(OldProgressFile::HistoryColumns + ',').replace(QRegularExpression(R"(\s*(\w+) [^,]*,)"), "\\1 ") +
                  "examenated2 examenated3 liked ");
    EXPECT_EQ(columnsOf("LessonProgreses"),
              "lessonNumber course partialComplited complited repited time partialComplitedTime "
              "repeateStartTime firstTryTime tryed starsCount opened openReason");
    EXPECT_EQ(columnsOf("DateStates"), "dayNumber spentSeconds wordsLearned");
    EXPECT_EQ(columnsOf("CourseOpenedInfos"), "number opened reason");
    EXPECT_EQ(columnsOf("DialogsProgress"), "dialogId lastTryTime stepEx1 stepEx2 stepEx3 stepEx4 "
                                            "ex1Complited ex2Complited ex3Complited ex4Complited");
}

TEST_F(MigrationTest, OwnWordsLeaveTheOldContentFileBeforeItIsReplaced)
{
    replaceProgressFile(OldProgressFile::Earliest);
    // An old content file with a learner's own word, marked by list number 123321, beside an
    // ordinary course word.
    sql(pathOf("Questions.db3"), R"(
        CREATE TABLE QuestionEngTable (id integer PRIMARY KEY, questionId varchar, level_number integer, question_ru varchar);
        INSERT INTO QuestionEngTable VALUES (1, 'w1', 1, 'старое'), (2, 'otter_special_out', 123321, 'выдра'))");
    migrateTwice();

    // Must be looked at before QuestionsConfig is first used below, since opening the store
    // replaces this file. The own word has already moved out by then, and only the course word is
    // left.
    EXPECT_EQ(sql(pathOf("Questions.db3"), "SELECT questionId FROM QuestionEngTable"), "w1");
    EXPECT_EQ(QuestionsConfig::instance().getQuestionById("otter_special_out").question_ru, "выдра");
    // The shipped text, not the one from the old file, shows that the content file was replaced.
    EXPECT_EQ(QuestionsConfig::instance().getQuestionById("w1").question_ru, "слово1");
}

TEST_F(MigrationTest, TheSingleListIsSplitAndNarrowTablesAreRebuilt)
{
    replaceProgressFile(OldProgressFile::SingleList);
    migrateTwice();

    // The two times differ by one tick, which a detour through a double would lose: at this size
    // neighbouring doubles are 128 apart.
    EXPECT_EQ(lw().getLessonInfo(1), (LessonProgres{.lessonNumber = 1,
                                                    .course = 1,
                                                    .partialComplited = true,
                                                    .complited = true,
                                                    .time = 312.5,
                                                    .partialComplitedTime = DateTime::fromTicks(636000000000000000),
                                                    .repeateStartTime = DateTime::fromTicks(636000000000000001),
                                                    .tryed = true,
                                                    .starsCount = 6,
                                                    .opened = true}));
    // The old table had no course column, so the course follows from the number: with 50 lessons
    // to a course, 51 is the first of course 2.
    EXPECT_EQ(lw().getLessonInfo(51)->course, 2);
    // Neither lesson had a repeat time: 51 was completed with a time of 0, and 2 had no row at
    // all. They are filled in with dates twenty years apart.
    EXPECT_EQ(lw().getRepeateStartTime(51), DateTime(2027, 3, 10, 12, 0));
    EXPECT_EQ(lw().getRepeateStartTime(2), DateTime(2007, 3, 10, 12, 0));
    // The added fourth column comes out equal to the old third one in both rows.
    EXPECT_EQ(sql("SELECT * FROM ChallengeStatuses"), "offered|0|1|1\nseen|1|0|0");

    // The 65 words of the single list are dealt out in tens over six lists, both as words and as
    // history rows.
    for (const int list : DBSpecLessonWorker::allLessons()) {
        EXPECT_TRUE(lw().isLessonOpened(list));
        EXPECT_EQ(specLessonWorker().getSpecWordsCount(list), 10);
        EXPECT_EQ(ww().getLessonWordsCount(list), 10);
    }
    // Word 60 is the last one to find a place: (60 - 1) / 10 gives 5, the sixth list. Its points
    // move with it, while word 61 and those after it are dropped from the words and the history
    // alike.
    EXPECT_EQ(
        specLessonWorker().getQuestionById("w60_special"),
        (Question{.id = 60, .questionId = "w60_special", .level_number = FirstList + 5, .question_ru = "слово60"}));
    EXPECT_EQ(ww().getSummPointsCount("w60_special"), 2);
    EXPECT_FALSE(ww().findWord("w61_special") || specLessonWorker().getQuestionById("w61_special"));
}

TEST_F(MigrationTest, TheLayoutBeforeLikesAndPortugueseIsExtended)
{
    replaceProgressFile(OldProgressFile::Earliest + R"(
        ALTER TABLE QuestionHistorys ADD examenated2 integer; ALTER TABLE QuestionHistorys ADD examenated3 integer;
        INSERT INTO QuestionHistorys (QuestionId, QuestionLesson, QuestionCourse, learned)
            VALUES ('c3RhaXI=', 70, 2, 1), ('b3BlcmF0aW5nIHRoZWF0ZXI=', 9, 1, 1), ('b3BlcmF0aW5n', 9, 1, 1);
        CREATE TABLE QuestionEngTable (id integer PRIMARY KEY, questionId varchar, question_es varchar);
        INSERT INTO QuestionEngTable VALUES (1, 'otter_special_out', 'nutria'))");
    migrateTwice();

    // Here the column for the second difficulty already exists, so its empty value counts as not
    // passed and is not filled from the first, unlike in the earliest layout.
    EXPECT_EQ(sql("SELECT learned, examenated, examenated2, liked FROM QuestionHistorys WHERE QuestionId='w1'"),
              "1|1|0|0");
    // The row is replaced under the new id with its lesson and course kept, but it starts afresh:
    // the learned flag of the old row is not carried over.
    EXPECT_EQ(ww().findWord("c3RhaXJz"), QuestionHistory::fresh("c3RhaXJz", 70, 2));
    EXPECT_FALSE(ww().findWord("c3RhaXI=") || ww().findWord("b3BlcmF0aW5nIHRoZWF0ZXI="));
    EXPECT_TRUE(ww().findWord("b3BlcmF0aW5n")->learned);
    // The columns that the steps do not add come with the record's defaults.
    EXPECT_EQ(sql("SELECT question_es, question_pt, sentence_pt, level_number FROM QuestionEngTable"), "nutria|||0");
}

TEST_F(MigrationTest, AFailedStepChangesNothingAndIsTriedAgain)
{
    // The split of the list moves history rows, and then fails on a word table without that column.
    replaceProgressFile(OldProgressFile::SingleList + "ALTER TABLE QuestionEngTable RENAME level_number TO misnamed");
    // The missing column stops the split after history rows have moved. The 65 rows still under
    // the old number and the three old lessons show that everything was rolled back.
    EXPECT_ANY_THROW(migrate());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM QuestionHistorys WHERE QuestionLesson=123321"), "65");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM LessonProgreses"), "3");

    // With the name put right, the same file goes through on the next start, so the failed attempt
    // must not have been recorded as done.
    sql("ALTER TABLE QuestionEngTable RENAME misnamed TO level_number");
    migrate();
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 60);
    EXPECT_EQ(ww().getLessonWordsCount(FirstList + 1), 10);
}

// Every build may carry the same version: a shipped progress file of other content, told by its stamp, is merged too.
TEST_F(MigrationTest, ShippedRowsOfAnotherBuildOfTheSameVersionAreMerged)
{
    completeLesson(1);
    sql("DELETE FROM QuestionHistorys WHERE QuestionCourse=2; DELETE FROM LessonProgreses WHERE course=2;"
        "DELETE FROM ExamInfos WHERE number>51");
    // Version and stamp are both unchanged, so the removed rows stay away. Course 2 holds half the
    // words, which leaves the other half.
    migrate();
    EXPECT_EQ(db().WordsCount(), WordCount / 2);

    const QTemporaryDir anotherBuild;
    const QString shipped = anotherBuild.path();
    for (const QFileInfo& file : QDir(options.shippedFolder).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), shipped + '/' + file.fileName());
    // Only the stamp of the copied progress file changes; its rows and the app version stay the
    // same, so the merge that follows can come from the stamp alone.
    sql(shipped + "/questionsDB.db3", "PRAGMA user_version = 7");
    options.shippedFolder = shipped;
    migrateTwice();
    EXPECT_EQ(db().WordsCount(), WordCount);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM LessonProgreses; SELECT COUNT(*) FROM ExamInfos"), "106\n26");
    // The shipped row for lesson 1 is not completed, so this holds only if merging adds missing
    // rows and leaves existing ones alone.
    EXPECT_TRUE(lw().isLessonComplited(1));
}

TEST_F(MigrationTest, ShippedRowsAreMergedOncePerVersionAndNeverOverwrite)
{
    // This preference holds the version whose shipped rows were last merged. While it equals the
    // app version, as in the first migrate below, deleted rows do not come back.
    EXPECT_EQ(Preferences::getString("QuestionHistorys"), "5.0.0");
    completeLesson(1);
    sql("DELETE FROM QuestionHistorys WHERE QuestionCourse=2; DELETE FROM LessonProgreses WHERE course=2;"
        "DELETE FROM ExamInfos WHERE number>51");
    migrate();
    EXPECT_EQ(db().WordsCount(), WordCount / 2);

    options.version = "5.1.0";
    migrateTwice();
    EXPECT_EQ(db().WordsCount(), WordCount);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM LessonProgreses; SELECT COUNT(*) FROM ExamInfos"), "106\n26");
    EXPECT_TRUE(lw().isLessonComplited(1));
    // The temporary copy used for merging must not stay behind.
    EXPECT_FALSE(QFile::exists(pathOf("questionsDB_Migration.db3")));
}
