#include "storage/DBBehaviour.h"
#include "storage/DBController.h"
#include "storage/OldProgressFile.h"
#include "storage/saves/SaveArchive.h"
#include "support/AppTest.h"
#include "support/ChildTest.h"
#include "support/ExercisePlayer.h"
#include "support/SeriesStarter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <iostream>
#include <random>

// Kills the app with SIGKILL at random moments of the work that writes progress, and checks that the next start
// works on what is left: an intact progress file that holds the progress from before or from after, never a mixture.
//
// First start and the migration of an old progress file run the real program. A lesson, a cloud import and a
// transfer install cannot be done without a learner, so a child process plays them through the driver, on real files.
//
// TARVELO_KILL_COUNT=200 tarvelo-tests --gtest_filter='KillTest.*' kills more often than the dozen of an ordinary run;
// TARVELO_KILL_PROGRAM names the program to run, by default the one built beside the tests; with TARVELO_KILL_KEEP set,
// the folders stay on disk to be looked into.

namespace {

enum class Moment { FirstStart, Migration, Lesson, CloudImport, TransferInstall };

constexpr Moment moments[] = {Moment::FirstStart, Moment::Migration, Moment::Lesson, Moment::CloudImport,
                              Moment::TransferInstall};

const char* nameOf(Moment moment)
{
    switch (moment) {
    case Moment::FirstStart: return "first start";
    case Moment::Migration: return "migration";
    case Moment::Lesson: return "lesson";
    case Moment::CloudImport: return "cloud import";
    case Moment::TransferInstall: return "transfer install";
    }
    return "";
}

bool runsTheProgram(Moment moment)
{
    return moment == Moment::FirstStart || moment == Moment::Migration;
}

/// The child prints this before the work that is to be interrupted, and again after it.
constexpr auto beginMark = "kill-test: begin";
constexpr auto endMark = "kill-test: end";

QString progressPath(const QString& folder)
{
    return folder + "/questionsDB.db3";
}

QStringList query(SQLite::Database& database, const QString& statement)
{
    QStringList rows;
    try {
        SQLite::Statement rowsOf(database, statement.toStdString());
        while (rowsOf.executeStep()) {
            QStringList cells;
            for (int column = 0; column < rowsOf.getColumnCount(); ++column)
                cells << QString::fromStdString(rowsOf.getColumn(column).getString());
            rows << cells.join('|');
        }
    } catch (const SQLite::Exception& error) {
        rows << QString("cannot read: ") + error.what();
    }
    return rows;
}

/// What the learner has achieved, in a form that two files share when they hold the same progress.
QString progressOf(const QString& folder)
{
    if (!QFile::exists(progressPath(folder)))
        return "no progress file";
    SQLite::Database database(progressPath(folder).toStdString(), SQLite::OPEN_READONLY);
    QStringList rows = query(database, "SELECT * FROM QuestionHistorys ORDER BY QuestionId");
    rows += query(database, "SELECT lessonNumber, partialComplited, complited, tryed, starsCount "
                            "FROM LessonProgreses WHERE tryed OR complited OR partialComplited ORDER BY lessonNumber");
    rows += query(database, "SELECT * FROM ExamInfos WHERE active OR complited ORDER BY number");
    rows += query(database, "SELECT * FROM TutorialProgress ORDER BY type");
    return QCryptographicHash::hash(rows.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex();
}

QString integrityOf(const QString& folder)
{
    if (!QFile::exists(progressPath(folder)))
        return "ok";
    SQLite::Database database(progressPath(folder).toStdString(), SQLite::OPEN_READWRITE);
    return query(database, "PRAGMA integrity_check").join(' ');
}

QString programPath()
{
    const QString chosen = qEnvironmentVariable("TARVELO_KILL_PROGRAM");
    return chosen.isEmpty() ? QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).dir().filePath("tarvelo")
                            : chosen;
}

void writeOldProgressFile(const QString& folder)
{
    SQLite::Database database(progressPath(folder).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(OldProgressFile::Earliest.toStdString());
}

/// How often the program has logged the end of its start-up in this folder.
int finishedStarts(const QString& folder)
{
    int count = 0;
    for (const QString& log : QDir(folder).entryList({"Tarvelo_log_*.txt"})) {
        QFile file(folder + '/' + log);
        if (file.open(QIODevice::ReadOnly))
            count += int(file.readAll().count("StartGame | finish"));
    }
    return count;
}

/// One run of the work, killed after `killAfter` milliseconds, or left to finish when that is negative. Yields how
/// long the work itself took, or -1 when it was killed before its end.
qint64 play(Moment moment, const QString& folder, int killAfter, bool skipWork = false, const QString& trace = {})
{
    const int startsBefore = finishedStarts(folder);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer timer;
    if (runsTheProgram(moment)) {
        child.setProcessEnvironment(environment);
        child.start(programPath(), {"--data-dir", folder});
        EXPECT_TRUE(child.waitForStarted());
        timer.start();
    } else {
        environment.insert("TARVELO_KILL_MOMENT", QString::number(int(moment)));
        environment.insert("TARVELO_KILL_FOLDER", folder);
        environment.insert("TARVELO_KILL_SKIP", skipWork ? "1" : "0");
        environment.insert("TARVELO_KILL_TRACE", trace);
        environment.remove("GTEST_TOTAL_SHARDS");
        environment.remove("GTEST_SHARD_INDEX");
        child.setProcessEnvironment(environment);
        // This very program, even if a newer build has replaced its file meanwhile.
        child.start("/proc/self/exe", {"--gtest_filter=KillChild.*"});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray output;
        while (!output.contains(beginMark) && child.waitForReadyRead(60'000))
            output += child.readAll();
        EXPECT_TRUE(output.contains(beginMark)) << output.toStdString();
        timer.start();
    }

    const auto isDone = [&] {
        return runsTheProgram(moment) ? finishedStarts(folder) > startsBefore : child.state() == QProcess::NotRunning;
    };
    qint64 took = -1;
    while (timer.elapsed() < 60'000) {
        if (isDone()) {
            took = timer.elapsed();
            break;
        }
        if (killAfter >= 0 && timer.elapsed() >= killAfter)
            break;
        child.waitForFinished(5);
    }
    if (took >= 0 && runsTheProgram(moment)) {
        // Started in full, it has to quit cleanly when asked.
        ::kill(pid_t(child.processId()), SIGTERM);
        EXPECT_TRUE(child.waitForFinished(30'000));
    }
    if (took >= 0) {
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    }
    if (child.state() != QProcess::NotRunning) {
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
    }
    return took;
}

class KillTest : public testing::Test {
protected:
    /// Starts the program on what was left in the folder, and has it quit.
    static void startAgainOn(const QString& folder)
    {
        EXPECT_GE(play(Moment::FirstStart, folder, -1), 0) << "the next start did not finish";
    }

    QString freshFolder()
    {
        const QString folder = scratch.filePath(QString::number(++folders));
        QDir().mkpath(folder);
        return folder;
    }

    KillTest() { scratch.setAutoRemove(!qEnvironmentVariableIsSet("TARVELO_KILL_KEEP")); }

    QTemporaryDir scratch;
    int folders = 0;
};

TEST_F(KillTest, ProgressSurvivesAKillAtAnyMoment)
{
    bool ok = false;
    const int kills = qEnvironmentVariable("TARVELO_KILL_COUNT").toInt(&ok);
    std::mt19937 random(20270310);

    for (int index = 0; index < int(std::size(moments)); ++index) {
        const Moment moment = moments[index];
        const int share = (ok ? kills : 12) / int(std::size(moments)) + (index < (ok ? kills : 12) % 5 ? 1 : 0);
        SCOPED_TRACE(nameOf(moment));

        // Uninterrupted runs tell how long the work takes and what it leaves.
        QStringList allowed;
        const auto prepare = [&](const QString& folder) {
            if (moment == Moment::Migration)
                writeOldProgressFile(folder);
        };
        QString folder = freshFolder();
        prepare(folder);
        const qint64 duration = play(moment, folder, -1);
        ASSERT_GE(duration, 0);
        QStringList lessonStates;
        if (moment == Moment::Lesson) {
            // Recording every state slows the lesson down, so it has a run of its own.
            const QString trace = folder + ".trace";
            ASSERT_GE(play(moment, freshFolder(), -1, false, trace), 0);
            QFile file(trace);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            lessonStates = QString(file.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        startAgainOn(folder);
        allowed << progressOf(folder);
        if (!runsTheProgram(moment)) {
            folder = freshFolder();
            ASSERT_GE(play(moment, folder, -1, true), 0);
            startAgainOn(folder);
            allowed << progressOf(folder);
        }

        int interrupted = 0;
        for (int kill = 0; kill < share; ++kill) {
            folder = freshFolder();
            prepare(folder);
            const int after = std::uniform_int_distribution<int>(0, int(duration * 1.2) + 1)(random);
            SCOPED_TRACE("killed after " + std::to_string(after) + " ms in " + folder.toStdString());
            if (play(moment, folder, after) < 0)
                ++interrupted;
            EXPECT_EQ(integrityOf(folder), "ok");
            // A lesson stores each answer as it is given, so it may stop between any two frames.
            const QString left = progressOf(folder);
            if (moment == Moment::Lesson)
                EXPECT_TRUE(lessonStates.contains(left)) << left.toStdString();
            startAgainOn(folder);
            EXPECT_EQ(integrityOf(folder), "ok");
            // Starting again finishes an interrupted first start, migration or install, and leaves a lesson as it was.
            if (moment == Moment::Lesson)
                EXPECT_EQ(progressOf(folder), left);
            else
                EXPECT_TRUE(allowed.contains(progressOf(folder))) << progressOf(folder).toStdString();
        }
        std::cout << nameOf(moment) << ": takes " << duration << " ms; " << share << " kills, " << interrupted
                  << " of them before its end\n";
    }
}

/// The other side: plays one piece of work on the given folder, when the test above asks for it.
CHILD_TEST(KillChild, PlaysTheWorkThatIsKilled, "TARVELO_KILL_MOMENT")
{
    const auto moment = Moment(qEnvironmentVariableIntValue("TARVELO_KILL_MOMENT"));
    const bool skipWork = qEnvironmentVariableIntValue("TARVELO_KILL_SKIP") != 0;
    AppDriver app;
    const auto begin = [] { std::cout << beginMark << std::endl; };

    // A save from another device, which has played a lesson.
    QByteArray received;
    if (moment == Moment::CloudImport || moment == Moment::TransferInstall) {
        app.seedReturningLearner();
        app.start();
        SeriesStarter::lessonStep(GameType::GameTypeVariants);
        ExercisePlayer(app).finishSeries({2});
        if (moment == Moment::CloudImport) {
            received = SaveArchive::unpack(DBController::Instance()->GetDatabaseBytes().value()).value();
        } else {
            const QString copy = DBController::Instance()->createDBCopyForTransfer().value();
            bool prepared = false;
            DBController::Instance()->startRoutine(
                DBController::prepareForTransfer(copy, [&](bool succeeded) { prepared = succeeded; }));
            app.runUntil([&] { return prepared; });
            QFile file(copy);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            received = file.readAll();
        }
        app.quit();
    }

    app.options.dataFolder = qEnvironmentVariable("TARVELO_KILL_FOLDER");
    app.seedReturningLearner();
    app.start();
    if (moment == Moment::CloudImport || moment == Moment::TransferInstall) {
        const QString path =
            app.options.dataFolder + (moment == Moment::CloudImport ? "/questionsDB_Sync.db3" : "/_questionsDB.db3");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(received);
        file.close();
        begin();
        if (moment == Moment::CloudImport && !skipWork) {
            EXPECT_TRUE(DBController::Instance()->ImportSave());
        } else if (!skipWork) {
            std::optional<bool> installed;
            DBController::Instance()->startRoutine(
                DBController::Instance()->setNewSave(path, [&](bool succeeded) { installed = succeeded; }));
            app.runUntil([&] { return installed.has_value(); });
            EXPECT_TRUE(*installed);
        }
    } else {
        // Without a kill, it records the progress between any two frames, for the killed runs to be compared with.
        QFile trace(qEnvironmentVariable("TARVELO_KILL_TRACE"));
        // The file is read again only when another connection has written to it.
        SQLite::Database watcher(progressPath(app.options.dataFolder).toStdString(), SQLite::OPEN_READONLY);
        int version = -1;
        if (!trace.fileName().isEmpty() && trace.open(QIODevice::WriteOnly)) {
            app.beforeEachFrame = [&] {
                if (const int now = watcher.execAndGet("PRAGMA data_version").getInt(); now != version) {
                    version = now;
                    trace.write(progressOf(app.options.dataFolder).toLatin1() + '\n');
                }
            };
        }
        app.step();
        begin();
        if (!skipWork) {
            SeriesStarter::lessonStep(GameType::GameTypeVariants);
            ExercisePlayer(app).finishSeries({2});
        }
        app.runFor(1);
        app.beforeEachFrame = nullptr;
    }
    app.runFor(1);
    app.quit();
    EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
    std::cout << endMark << std::endl;
}

} // namespace
