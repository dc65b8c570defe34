#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "storage/DBController.h"
#include "storage/StorageHooks.h"
#include "storage/TryStoring.h"
#include "storage/orm/Connection.h"
#include "storage/saves/SaveArchive.h"
#include "storage/saves/StagedSave.h"

#include <QFile>
#include <QScopeGuard>

#include <nlohmann/json.hpp>

namespace {

void dropIndexes(orm::Connection& copy, const std::vector<QString>& names)
{
    for (const QString& name : names) {
        // SQLite's own indexes for keys cannot be dropped.
        if (!name.startsWith(u"sqlite_autoindex"))
            copy.executeScript("DROP INDEX " + orm::quoted(name));
    }
}

/// The receiving device makes these rows anew. The personal lists stay whole.
void deleteUntouchedRows(orm::Connection& copy)
{
    constexpr int FirstList = DBSpecLessonWorker::SpecLessonFirstNumber;
    copy.execute("DELETE FROM ExamInfos WHERE active=0 AND complited=0");
    copy.execute("DELETE FROM LessonProgreses WHERE tryed=0 AND opened=0 AND lessonNumber<? "
                 "AND partialComplited=0 AND complited=0 AND starsCount=0 AND time=0",
                 FirstList);
    copy.execute("DELETE FROM QuestionHistorys WHERE QuestionAnswers=0 AND wordSkiped=0 AND learnViewed=0 "
                 "AND liked=0 AND learned=0 AND attachedToExamNumber=0 AND QuestionLesson<?",
                 FirstList);
}

/// Once the save is in place.
void tellOfRepair(const StagedSave& save)
{
    if (!save.repaired())
        return;
    Log::error("DBController | the received save was repaired; rows or values were lost from {0}",
               QStringList(save.lost().begin(), save.lost().end()).join(", "));
    StorageHooks::receivedSaveRepaired(save.lost());
}

/// A summary goes with error reports, so a database that cannot be read must not prevent it.
void addIfReadable(const std::function<void()>& addFacts)
{
    try {
        addFacts();
    } catch (const std::exception&) {
        // What was added before the error stays.
    }
}

} // namespace

std::optional<QByteArray> DBController::GetDatabaseBytes()
{
    const QString syncPath = GetDatabasePath(DatabaseType::questionsDB_Sync, PathType::Root);
    DeleteTempSave(syncPath);
    if (!CopyDB(GetDatabasePath(DatabaseType::questionsDB_Main, PathType::Root), syncPath, PathType::Root))
        return std::nullopt;
    QFile copy(syncPath);
    const QByteArray bytes = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    if (copy.error() != QFile::NoError) {
        Log::error("GetDatabaseBytes | {0}", copy.errorString());
        return std::nullopt;
    }
    return SaveArchive::pack(bytes);
}

bool DBController::ImportSave()
{
    // Whoever imports tells of a failure; a start time that is made again at the next start loses nothing.
    const OwnFailureMessage toldByCaller;
    try {
        StagedSave save(GetDatabasePath(DatabaseType::questionsDB_Sync, PathType::Root));
        for (const StagedSave::Step step : StagedSave::steps())
            (save.*step)();
        save.copyInto(*conn);
        tellOfRepair(save);
    } catch (const std::exception& error) {
        Log::error("ImportSave | {0}", error);
        return false;
    }
    try {
        rebuildFirstStartTime();
    } catch (const std::exception& error) {
        // The save is in place; the next start tries again.
        Log::error("ImportSave | {0}", error);
    }
    return true;
}

std::optional<QString> DBController::createDBCopyForTransfer()
{
    const QString name = formatText("{0}_{1}_{2}.db3", dBSettingsWorker.getServerId(), Application::version(),
                                    Clock::utcNow().toString("dd-MM-yy-HH-mm-ss"));
    const QString path = DatabaseFiles::path(name, PathType::Root);
    // Between transactions the open file is complete on disk, so the connection need not be closed.
    if (!DatabaseFiles::copy(GetDatabasePath(DatabaseType::questionsDB_Main, PathType::Root), path))
        return std::nullopt;
    return path;
}

Routine DBController::prepareForTransfer(QString path, SaveDone done)
{
    try {
        co_await nextFrame();
        orm::Connection copy(path, orm::OpenMode::ReadWrite);
        const auto indexes = copy.query<QString>("SELECT name FROM sqlite_master WHERE type == 'index'");
        co_await nextFrame();
        copy.transaction([&] {
            dropIndexes(copy, indexes);
            deleteUntouchedRows(copy);
        });
        co_await nextFrame();
        copy.executeScript("VACUUM");
        co_await nextFrame();
    } catch (const std::exception& error) {
        Log::error("prepareForTransfer | {0}", error);
        done(false);
        co_return;
    }
    co_await nextFrame();
    done(true);
}

Routine DBController::setNewSave(QString path, SaveDone done)
{
    if (!QFile::exists(path)) {
        Log::info("setNewSave file does not exist path = {0}", path);
        done(false);
        co_return;
    }

    try {
        const auto deleteReceived = qScopeGuard([&path] { DeleteTempSave(path); });
        StagedSave save(path);
        for (const StagedSave::Step step : StagedSave::steps()) {
            co_await nextFrame();
            (save.*step)();
        }
        conn->close();
        save.installAs(GetDatabasePath(DatabaseType::questionsDB_Main, PathType::Root));
        tellOfRepair(save);
    } catch (const std::exception& error) {
        Log::error("setNewSave file not Copied!!! {0}", error);
        if (!conn->isOpen())
            connect();
        done(false);
        co_return;
    }
    connect();
    try {
        // The save is in place: a start time that is made again at the next start is not worth a word.
        const OwnFailureMessage nothingLost;
        rebuildFirstStartTime();
    } catch (const std::exception& error) {
        // The save is in place; the next start tries again.
        Log::error("setNewSave | {0}", error);
    }
    done(true);
}

QString DBController::getStrSave() const
{
    nlohmann::ordered_json summary{
        {"Version", Application::version().toStdString()},
        {"OS", Application::operatingSystem().toStdString()},
        {"Device", Application::deviceModel().toStdString()},
        {"Platform", Application::platformName().toStdString()},
    };
    addIfReadable([&] {
        summary["opendLessons"] = dBLessonsWorker.getOpenedLessons();
        summary["opendCourses"] = dBCourseWorker.getOpenedCourses();
        summary["partComplitedLessons"] = dBLessonsWorker.getPartialComplitedLessons();
    });
    addIfReadable([&] {
        summary["Account"] = dBSettingsWorker.getPlayerName().toStdString();
        summary["ServerId"] = dBSettingsWorker.getServerId();
        summary["Session"] = dBSettingsWorker.getSessionNumber();
        summary["FirstStartTime"] = dBSettingsWorker.getFirstStartTime().toString().toStdString();
    });
    return QString::fromStdString(summary.dump());
}
