#include "support/AppTest.h"

#include "app/base/AppConfig.h"
#include "engine/core/Random.h"
#include "storage/DBController.h"
#include "storage/saves/SaveArchive.h"
#include "support/ExercisePlayer.h"
#include "support/SeededProgress.h"
#include "support/fakes/FakeLocalNotifications.h"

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

using ShippedData = AppTest;

} // namespace

// A working copy of a shipped file that cannot be read whole, or lacks its table, is put aside and made anew, and the
// start goes on with every feature that reads the files.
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
        const std::pair<const char*, QByteArray> damages[] = {
            {"random bytes", randomBytes(sound.size())},
            {"cut short", sound.first(sound.size() / 2)},
            {"without its tables", withoutTables(path, sound)},
        };
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(file.toStdString() + ", " + damage);
            writeFile(path, bytes);
            const qsizetype seen = app.log.lines().size();
            app.start();

            EXPECT_EQ(app.currentWindow(), "MainWin");

            // The strings, the map, a lesson's words and the reminders, whose file is first read on leaving.
            EXPECT_NE(localize("str_chapter1"), "str_chapter1");
            EXPECT_TRUE(app.seesText(localize("str_chapter1")));
            EXPECT_TRUE(app.sees("map/lesson1"));
            app.tap("map/lesson1");
            app.tap("QuestionSiriesWin/step1");
            ASSERT_TRUE(player.isPlaying());
            EXPECT_EQ(player.word().level_number, 1);
            app.setFocused(false);
            EXPECT_FALSE(app.device.notifications->pending.empty());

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
