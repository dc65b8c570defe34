#include "support/AppTest.h"

#include "app/base/AppConfig.h"
#include "app/startup/SplashScreen.h"
#include "engine/core/Random.h"
#include "storage/DBController.h"
#include "storage/StorageTest.h"
#include "storage/content/Localization.h"
#include "storage/saves/SaveArchive.h"
#include "support/ChildTest.h"
#include "support/ExercisePlayer.h"
#include "support/SeededProgress.h"
#include "support/SmallDisk.h"
#include "support/fakes/FakeLocalNotifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <SQLiteCpp/Database.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    std::ranges::generate(bytes, [] { return char(Random::bits()); });
    return bytes;
}

/// The same file with its tables dropped: one that SQLite reads well, but that holds nothing the app can use.
QByteArray withoutTables(const QString& path, const QByteArray& sound)
{
    const QString copy = path + ".tables";
    writeFile(copy, sound);
    {
        SQLite::Database database(copy.toStdString(), SQLite::OPEN_READWRITE);
        const std::string sql = "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'";
        SQLite::Statement tables(database, sql);
        std::vector<std::string> names;
        while (tables.executeStep())
            names.push_back(tables.getColumn(0).getString());
        for (const std::string& name : names)
            database.exec("DROP TABLE \"" + name + '"');
    }
    const QByteArray bytes = contentsOf(copy);
    QFile::remove(copy);
    return bytes;
}

/// The same file changed by `sql`, run on a copy of it.
QByteArray changed(const QString& path, const QByteArray& sound, const std::string& sql)
{
    const QString copy = path + ".changed";
    writeFile(copy, sound);
    SQLite::Database(copy.toStdString(), SQLite::OPEN_READWRITE).exec(sql);
    const QByteArray bytes = contentsOf(copy);
    QFile::remove(copy);
    return bytes;
}

/// The file's main table and a column that its owner reads.
const std::map<QString, std::pair<std::string, std::string>> ReadColumns{
    {"Lines.db3", {"LocalaizedStringTable", "loc_es"}},
    {"map_config.db3", {"LevelEngTable", "stage_number"}},
    {"push_config.db3", {"PushesEngTable", "push_id"}},
    {"Questions.db3", {"QuestionEngTable", "questionId"}},
};

/// Every feature that reads the shipped files: the strings in each language, the map, lesson 1's words and the
/// reminders, whose file is first read on leaving.
void expectTheShippedFilesServe(AppDriver& app, ExercisePlayer& player)
{
    for (const char* language : {"en", "ru", "es", "pt"})
        EXPECT_NE(Localization::Localize("str_chapter1", language), "str_chapter1") << language;
    EXPECT_TRUE(app.sees("map/lesson1"));
    app.tap("map/lesson1");
    app.tap("QuestionSiriesWin/step1");
    ASSERT_TRUE(player.isPlaying());
    EXPECT_EQ(player.word().level_number, 1);
    app.setFocused(false);
    EXPECT_FALSE(app.device.notifications->pending.empty());
}

using ShippedData = AppTest;

} // namespace

// A working copy of a shipped file that cannot be read whole, lacks a table or a column, or has lost its rows, is put
// aside and made anew, and the start goes on with every feature that reads the files.
TEST_F(ShippedData, ADamagedCopyIsSetAsideAndCopiedAfresh)
{
    ExercisePlayer player(app);
    app.seedReturningLearner();
    app.start();
    app.quit();

    const QString folder = app.options.dataFolder;
    for (const QString file : {"Lines.db3", "map_config.db3", "push_config.db3", "Questions.db3"}) {
        const QString path = folder + '/' + file;
        const QByteArray sound = contentsOf(path);
        ASSERT_FALSE(sound.isEmpty()) << file.toStdString();
        const auto& [table, column] = ReadColumns.at(file);
        const std::pair<const char*, QByteArray> damages[] = {
            {"random bytes", randomBytes(sound.size())},
            {"cut short", sound.first(sound.size() / 2)},
            {"without its tables", withoutTables(path, sound)},
            {"without a column",
             changed(path, sound,
                     "ALTER TABLE " + table + " RENAME TO old; CREATE TABLE " + table +
                         " AS SELECT * FROM old; DROP TABLE old; ALTER TABLE " + table + " DROP COLUMN " + column)},
            {"with its rows deleted", changed(path, sound, "DELETE FROM " + table)},
            {"with most of its rows deleted",
             changed(path, sound, "DELETE FROM " + table + " WHERE rowid % 2 = 0 OR rowid > 10")},
        };
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(file.toStdString() + ", " + damage);
            writeFile(path, bytes);
            const qsizetype seen = app.log.lines().size();
            app.start();

            EXPECT_EQ(app.currentWindow(), "MainWin");

            EXPECT_TRUE(app.seesText(localize("str_chapter1")));
            expectTheShippedFilesServe(app, player);

            EXPECT_TRUE(app.log.lines().mid(seen).join('\n').contains(path + " is unusable and was set aside"));
            EXPECT_EQ(contentsOf(path), sound);
            const QStringList aside = QDir(folder).entryList({file + ".unreadable-*"});
            ASSERT_EQ(aside.size(), 1);
            EXPECT_EQ(contentsOf(folder + '/' + aside.front()), bytes);
            app.quit();
            QFile::remove(folder + '/' + aside.front());
        }
    }
}

// A copy made by an earlier build has fewer words, lacks a column that this build added, or has other texts in as many
// rows; every build may carry the same version. The start copies the shipped file over it, by the stamp of its
// content, and sets nothing aside: there is nothing damaged to keep, and each update would leave a file.
TEST_F(ShippedData, AnEarlierBuildsCopyIsCopiedOverAndNotSetAside)
{
    ExercisePlayer player(app);
    app.seedReturningLearner();
    app.start();
    app.quit();

    const QString folder = app.options.dataFolder;
    int build = 0;
    for (const QString file : {"Lines.db3", "map_config.db3", "push_config.db3", "Questions.db3"}) {
        const QString path = folder + '/' + file;
        const QByteArray sound = contentsOf(path);
        const auto& [table, column] = ReadColumns.at(file);
        const std::pair<const char*, std::string> earlier[] = {
            {"fewer rows", "DELETE FROM " + table + " WHERE rowid > 5"},
            {"a column fewer", "ALTER TABLE " + table + " RENAME TO old; CREATE TABLE " + table +
                                   " AS SELECT * FROM old; DROP TABLE old; ALTER TABLE " + table + " DROP COLUMN " +
                                   column},
            {"other texts", "UPDATE " + table + " SET " + column + "=" + column + " || '.'"},
        };
        for (const auto& [difference, change] : earlier) {
            SCOPED_TRACE(file.toStdString() + ", " + difference);
            const QByteArray bytes =
                changed(path, sound, change + "; PRAGMA user_version = " + std::to_string(++build));
            writeFile(path, bytes);
            const qsizetype seen = app.log.lines().size();
            app.start();

            EXPECT_EQ(app.currentWindow(), "MainWin");
            EXPECT_TRUE(app.sees("map/lesson1"));
            app.tap("map/lesson1");
            app.tap("QuestionSiriesWin/step1");
            ASSERT_TRUE(player.isPlaying());
            app.setFocused(false);
            EXPECT_FALSE(app.device.notifications->pending.empty());

            EXPECT_EQ(contentsOf(path), sound);
            EXPECT_EQ(QDir(folder).entryList({"*.unreadable-*"}), QStringList());
            EXPECT_FALSE(app.log.lines().mid(seen).join('\n').contains("is unusable"));
            app.quit();
        }
    }
}

// A kill between moving a file and its journal, or while a file is written, leaves a journal beside a copy that is
// missing or empty. SQLite would apply it to the next copy, and refuse to open that copy read-only.
TEST_F(ShippedData, AJournalLeftBesideAMissingOrEmptyCopyIsNotAppliedToTheNext)
{
    ExercisePlayer player(app);
    app.seedReturningLearner();
    app.start();
    app.quit();

    const QString folder = app.options.dataFolder;
    QByteArray journal = randomBytes(4096);
    journal[0] = '\xd9';
    for (const QString file : {"Lines.db3", "map_config.db3", "push_config.db3", "Questions.db3"}) {
        const QString path = folder + '/' + file;
        const QByteArray sound = contentsOf(path);
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(file.toStdString() + (empty ? ", empty" : ", missing"));
            QFile::remove(path);
            if (empty)
                writeFile(path, {});
            writeFile(path + "-journal", journal);
            app.start();

            EXPECT_EQ(app.currentWindow(), "MainWin");
            expectTheShippedFilesServe(app, player);
            EXPECT_EQ(contentsOf(path), sound);
            EXPECT_FALSE(QFile::exists(path + "-journal"));
            app.quit();
        }
    }
}

namespace {

/// Launches and runs until the start has ended on the map or in the pop-up that says why it cannot.
void startOrFail(AppDriver& app)
{
    app.launch();
    app.runUntil([&] { return !Scene::find<SplashScreen>() || app.sees("OneButtonPopup/okButton"); }, 60);
    app.settle();
}

/// The Russian text of the shipped strings, read without the app.
QString shippedRussian(const std::string& key)
{
    SQLite::Database strings(QCoreApplication::applicationDirPath().toStdString() + "/data/Lines.db3");
    SQLite::Statement text(strings, "SELECT loc_ru FROM LocalaizedStringTable WHERE str_key=?");
    text.bind(1, key);
    return text.executeStep() ? QString::fromStdString(text.getColumn(0).getString()) : QString();
}

/// What the failure pop-up says, and that it says it in the device's language and without the error itself.
void expectFailureSaid(AppDriver& app, const std::string& key)
{
    app.runFor(1);
    EXPECT_EQ(app.text("OneButtonPopup/title"), shippedRussian("str_start_failed_title"));
    EXPECT_EQ(app.text("OneButtonPopup/text"), shippedRussian(key));
    EXPECT_TRUE(app.log.contains("InitScript | start-up failed | "));
    app.tap("OneButtonPopup/okButton");
    EXPECT_TRUE(Scene::current().quitRequested());
}

} // namespace

// A first start whose writes fail part of the way: without the progress file the learner is told, in their language,
// and without the words' copy the shipped words serve. The next start with room makes the copy.
TEST_F(ShippedData, AFirstStartThatCannotWriteItsCopiesSaysSoOrReadsTheShippedFiles)
{
    ExercisePlayer player(app);
    const QString shipped = QCoreApplication::applicationDirPath() + "/data/";
    const qint64 progressSize = QFileInfo(shipped + "questionsDB.db3").size();
    const qint64 wordsSize = QFileInfo(shipped + "Questions.db3").size();
    ASSERT_LT(progressSize, wordsSize);
    {
        SCOPED_TRACE("no room for the progress file");
        app.switchDevice();
        {
            const FullDisk disk(progressSize / 2);
            startOrFail(app);
        }
        expectFailureSaid(app, "str_start_failed_text");
    }
    {
        SCOPED_TRACE("no room for the words");
        app.switchDevice();
        {
            const FullDisk disk((progressSize + wordsSize) / 2);
            app.seedReturningLearner();
            startOrFail(app);
            EXPECT_FALSE(QFile::exists(app.options.dataFolder + "/Questions.db3"));
            ASSERT_EQ(app.currentWindow(), "MainWin");
            app.tap("map/lesson1");
            app.tap("QuestionSiriesWin/step1");
            ASSERT_TRUE(player.isPlaying());
            EXPECT_EQ(player.word().level_number, 1);
            app.quit();
        }
        app.start();
        EXPECT_EQ(contentsOf(app.options.dataFolder + "/Questions.db3"), contentsOf(shipped + "Questions.db3"));
    }
    EXPECT_THAT(app.log.lines().filter("Cannot write").join('\n').toStdString(), testing::HasSubstr("Questions.db3"));
}

namespace {

/// Runs the child test below on a small disk. Returns what it found: "works" or "no room".
QString startOnASmallDisk(const QString& folder, const QString& size)
{
    runOnASmallDisk(folder, size, "ShippedDataOnASmallDisk.*");
    return QString::fromUtf8(contentsOf(folder + ".outcome"));
}

} // namespace

// On a folder with 2 MB free, or less, the first start of a learner either works or tells them that there is no room.
TEST_F(ShippedData, AStartOnAnAlmostFullDiskWorksOrSaysThereIsNoRoom)
{
    QStringList outcomes;
    for (const char* size : {"2m", "1m", "256k"}) {
        SCOPED_TRACE(size);
        app.switchDevice();
        outcomes << startOnASmallDisk(app.options.dataFolder, size);
    }
    EXPECT_THAT(outcomes, testing::Each(testing::AnyOf("works", "no room")));
    EXPECT_EQ(outcomes.back(), "no room") << "256 KiB holds not even the progress file";
}

CHILD_TEST(ShippedDataOnASmallDisk, StartsOrSaysThereIsNoRoom, smallDiskVariable)
{
    const QByteArray folder = mountSmallDisk();
    ASSERT_FALSE(testing::Test::HasFailure());
    {
        AppDriver app;
        ExercisePlayer player(app);
        app.options.dataFolder = QString::fromUtf8(folder);
        startOrFail(app);
        if (app.sees("OneButtonPopup/okButton")) {
            expectFailureSaid(app, "str_start_failed_space");
            writeFile(folder + ".outcome", "no room");
        } else {
            EXPECT_EQ(app.currentWindow(), "ChoiseLevelPopup");
            app.quit();
            app.seedReturningLearner();
            app.start();
            ASSERT_EQ(app.currentWindow(), "MainWin");
            app.tap("map/lesson1");
            app.tap("QuestionSiriesWin/step1");
            ASSERT_TRUE(player.isPlaying());
            EXPECT_EQ(player.word().level_number, 1);
            writeFile(folder + ".outcome", "works");
        }
        app.quit();
        EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
    }
    umount(folder.constData());
}

// Whether a save arrives from the cloud or from another device, word history of a course that this app does not have,
// or of words that a lesson does not have, makes no course or lesson: not at the next start, and not when the last
// lesson of the last course is completed.
TEST_F(ShippedData, ASaveMakesNoCourseThatTheContentLacks)
{
    for (const bool fromCloud : {true, false}) {
        SCOPED_TRACE(fromCloud ? "cloud" : "transfer");
        app.switchDevice();
        app.seedReturningLearner();
        app.start();

        const QString save = app.options.dataFolder + (fromCloud ? "/questionsDB_Sync.db3" : "/_questionsDB.db3");
        writeFile(save, SaveArchive::unpack(DBController::Instance()->GetDatabaseBytes().value()).value());
        // Five hundred words of a seventh course, and ten more in the last lesson.
        SQLite::Database(save.toStdString(), SQLite::OPEN_READWRITE)
            .exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 509) "
                  "INSERT INTO QuestionHistorys (QuestionId, QuestionLesson, QuestionCourse) "
                  "SELECT 'stranger' || i, IIF(i < 500, 301 + i / 10, 300), IIF(i < 500, 7, 6) FROM n");
        std::optional<bool> taken;
        if (fromCloud)
            taken = DBController::Instance()->ImportSave();
        else
            DBController::Instance()->startRoutine(
                DBController::Instance()->setNewSave(save, [&](bool succeeded) { taken = succeeded; }));
        app.runUntil([&] { return taken.has_value(); });
        ASSERT_TRUE(*taken);
        ASSERT_EQ(ww().getWordForIds("stranger499")->QuestionLesson, 350) << "the rows themselves are kept";

        app.restart();
        EXPECT_EQ(Quorvin::AppConfig::CourseCount(), 6);
        EXPECT_EQ(Quorvin::AppConfig::ExercisesCount(), 300);
        sw().setCourseNumber(6);
        SeededProgress::learnLesson(300);
        EXPECT_EQ(sw().getCourseNumber(), 6);
        EXPECT_FALSE(courseWorker().isCourseOpened(7));
    }
}

namespace {

/// The folder whose progress file the child test mounts read-only.
constexpr auto readOnlyVariable = "TARVELO_READ_ONLY_PROGRESS";

} // namespace

// A progress file that is a link to storage that is not there, or that cannot be written: the learner is told what is
// wrong with it, in their language, rather than that something went wrong.
TEST_F(ShippedData, AProgressFileThatCannotBeWrittenIsNamed)
{
    app.seedReturningLearner();
    app.start();
    app.quit();
    const QString progress = app.options.dataFolder + "/questionsDB.db3";
    const QByteArray sound = contentsOf(progress);
    {
        SCOPED_TRACE("a link to nothing");
        const QString card = app.options.dataFolder + "/card/questionsDB.db3";
        ASSERT_TRUE(QFile::rename(progress, progress + ".kept"));
        ASSERT_TRUE(QFile::link(card, progress));
        startOrFail(app);
        app.runFor(1);
        EXPECT_EQ(app.text("OneButtonPopup/text"),
                  formatText(shippedRussian("str_start_failed_progress_link"), "questionsDB.db3", card));
        app.quit();
        EXPECT_FALSE(QFile::exists(card));
        ASSERT_TRUE(QFile::remove(progress) && QFile::rename(progress + ".kept", progress));
    }
    SCOPED_TRACE("a file on a read-only mount");
    runInAMountNamespace("ShippedDataOnAReadOnlyMount.*", {{readOnlyVariable, app.options.dataFolder}});
    EXPECT_EQ(contentsOf(progress), sound);
}

CHILD_TEST(ShippedDataOnAReadOnlyMount, SaysTheProgressFileCannotBeWritten, readOnlyVariable)
{
    const QByteArray progress = qgetenv(readOnlyVariable) + "/questionsDB.db3";
    ASSERT_EQ(mount(progress.constData(), progress.constData(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, progress.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    {
        AppDriver app;
        app.options.dataFolder = QString::fromUtf8(qgetenv(readOnlyVariable));
        startOrFail(app);
        app.runFor(1);
        EXPECT_EQ(app.text("OneButtonPopup/text"),
                  formatText(shippedRussian("str_start_failed_progress_read_only"), "questionsDB.db3"));
        app.tap("OneButtonPopup/okButton");
        EXPECT_TRUE(Scene::current().quitRequested());
        app.quit();
    }
    umount(progress.constData());
}
