#include "storage/DBController.h"

#include "app/base/AppConfig.h"
#include "app/base/Session.h"
#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "storage/DayStatistics.h"
#include "storage/ProgressRepair.h"
#include "storage/ProgressSchema.h"
#include "storage/StorageHooks.h"
#include "storage/TryStoring.h"
#include "storage/content/QuestionsConfig.h"
#include "storage/migration/DBMigrate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int StatisticsDays = 30;
constexpr auto HoldsNoProgress = "it holds no progress";

QString progressPath()
{
    return DBController::GetDatabasePath(DatabaseType::questionsDB_Main, PathType::Root);
}

/// Where a repaired progress file is written before it takes the damaged one's place.
QString repairPath()
{
    return progressPath() + ".repair";
}

/// What is wrong with the open progress file; empty when nothing is. A file with none of the tables that every version
/// has had holds nothing of the learner's.
QString damageOf(orm::Connection& conn)
{
    if (const auto verdict = conn.scalar<QString>("PRAGMA quick_check(1)"); verdict != u"ok")
        return verdict;
    if (!conn.hasTable(SettingsValue::table().name()) && !conn.hasTable(QuestionHistory::table().name()))
        return HoldsNoProgress;
    return {};
}

/// A repaired file is only renamed into place once it is whole: if the damaged one is gone already, a kill came between
/// setting it aside and putting the repaired one in its place. Otherwise a repaired file is unfinished.
void finishOrDropRepair()
{
    const QString repaired = repairPath();
    if (!QFile::exists(repaired))
        return;
    if (QFileInfo::exists(progressPath()) || !QFile::rename(repaired, progressPath()))
        DatabaseFiles::remove(repaired);
}

/// Rows that a save brought for lessons or words that the content does not have make no lesson, course or page. Rows
/// under an old id of a word still stand for it. Only an app without its shipped words goes by the history alone.
int countCourseWords(const DBWordsWorker& words)
{
    const std::map<int, int> content = QuestionsConfig::shippedWordsPerLesson();
    return content.empty() ? words.getCountCourseWords() : words.getCountCourseWords(content);
}

/// The last of the rows whose word the content database does not hold.
std::optional<QString> lastUnknownId(const std::vector<QuestionHistory>& rows)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!QuestionsConfig::instance().getQuestionByIdOrNull(row->QuestionId))
            return row->QuestionId;
    }
    return std::nullopt;
}

} // namespace

DBController::DBController() : conn(std::make_unique<orm::Connection>())
{
    conn->setOnNoRoom([] {
        if (OwnFailureMessage::noticeIsDue())
            StorageHooks::progressNotSaved();
    });
}

DBController::~DBController() = default;

void DBController::Init()
{
    finishOrDropRepair();
    DeleteTempDatabases();
    CreateDBIfDoesntExist();
    openProgressFile();
    _lostProgress = DBMigrate(*conn).migrate(std::move(_lostProgress));
    if (!_lostProgress.empty())
        Log::error("DBController | the progress file was repaired; rows or values were lost from {0}",
                   QStringList(_lostProgress.begin(), _lostProgress.end()).join(", "));
    rebuildFirstStartTime();
    wordsCount = countCourseWords(dBWordsWorker);
    Quorvin::AppConfig::setWordsCount(wordsCount);
    DeleteTempDatabases();
    deleteTransferLeftovers();
}

void DBController::openProgressFile()
{
    QString damage;
    try {
        connect();
        damage = damageOf(*conn);
    } catch (const std::exception& error) {
        if (!orm::meansUnreadableFile(error) || !QFile::exists(progressPath()))
            throw;
        damage = error.what();
    }
    if (damage.isEmpty())
        return;

    conn->close();
    std::optional<ProgressRepair::Losses> losses;
    if (damage != HoldsNoProgress) {
        try {
            losses = ProgressRepair::salvage(progressPath(), repairPath());
        } catch (const std::exception& error) {
            DatabaseFiles::remove(repairPath());
            // On a full disk the file stays as it is, to be mended at a start with room.
            if (!orm::meansUnreadableFile(error))
                throw;
            Log::error("DBController | nothing can be read from the damaged progress file | {0}", error);
        }
    }
    setAsideProgressFile(damage);
    if (losses) {
        finishOrDropRepair();
        _lostProgress = *losses;
        _progressRepaired = true;
    }
    CreateDBIfDoesntExist();
    connect();
}

void DBController::setAsideProgressFile(const QString& reason)
{
    conn->close();
    const QString path = progressPath();
    try {
        _setAsideProgressPath = DatabaseFiles::setAside(path);
    } catch (const std::exception&) {
        throw Error("the unreadable progress file cannot be set aside: " + path);
    }
    Log::error("DBController | the progress file is unreadable and was set aside as {0} | {1}", _setAsideProgressPath,
               reason);
}

void DBController::rebuildFirstStartTime()
{
    // No record of the app is older than this; anything before it comes of a wrong clock or a value never set.
    const DateTime oldest(2000, 1, 1);
    if (dBSettingsWorker.isFirstStart() || dBSettingsWorker.getFirstStartTime() >= oldest)
        return;
    const DateTime now = Utils::localTime();
    DateTime earliest = now;
    const auto consider = [&](const char* table, const char* column) {
        if (!conn->hasTable(table))
            return;
        const std::string sql =
            formatText("SELECT {1} FROM {0} WHERE typeof({1})='integer' AND {1} BETWEEN ? AND ? ORDER BY {1} LIMIT 1",
                       table, column)
                .toStdString();
        if (const auto ticks = conn->first<qint64>(sql, oldest.ticks(), now.ticks()))
            earliest = std::min(earliest, DateTime::fromTicks(*ticks));
    };
    consider("SettingsValues", "dtValue");
    consider("QuestionHistorys", "learnTime");
    consider("LessonProgreses", "firstTryTime");
    consider("LessonProgreses", "partialComplitedTime");
    consider("DialogsProgress", "lastTryTime");
    // Seconds since 1970 on the local clock.
    if (const auto seconds = conn->first<double>(
            "SELECT firstLessonAnswerTime FROM QuestionHistorys WHERE firstLessonAnswerTime BETWEEN ? AND ? "
            "ORDER BY firstLessonAnswerTime LIMIT 1",
            Utils::ConvertToUnixTimestamp(oldest), Utils::ConvertToUnixTimestamp(now)))
        earliest = std::min(earliest, Utils::ConvertFromUnixTimestamp(*seconds));
    // A day of the statistics was that many days after the first start.
    if (const auto lastDay =
            conn->first<int>("SELECT dayNumber FROM DateStates WHERE dayNumber<=? ORDER BY dayNumber DESC LIMIT 1",
                             (now - oldest).days()))
        earliest = std::min(earliest, now.addDays(-*lastDay));

    dBSettingsWorker.setFirstStartTime(earliest);
    Log::error("DBController | the first start time could not be read and is now {0}, from the progress", earliest);
}

void DBController::deleteTransferLeftovers()
{
    // The name that `createDBCopyForTransfer` gives: server id, app version and the UTC time of the copy.
    static const QRegularExpression copyName(R"(^-?\d+_[^_/]+_\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\.db3$)");
    const QDir folder(DatabaseFiles::path({}, PathType::Root));
    for (const QString& name : folder.entryList({"*.db3"}, QDir::Files)) {
        if (copyName.match(name).hasMatch()) {
            Log::info("DBController | removing the unfinished copy for a transfer {0}", name);
            DatabaseFiles::remove(folder.filePath(name));
        }
    }
}

void DBController::connect()
{
    Log::info("==================================DBController::connect");
    conn->open(progressPath(), orm::OpenMode::ReadWrite);
    ProgressSchema::useFastWrites(*conn);
}

void DBController::BeginTransaction()
{
    conn->begin();
}

void DBController::EndTransaction()
{
    conn->commit();
}

void DBController::inTransaction(const std::function<void()>& work)
{
    conn->transaction(work);
}

QString DBController::GetDatabasePath(DatabaseType dbType, PathType pathType)
{
    const QString path = DatabaseFiles::path(DatabaseFiles::fileName(dbType), pathType);
    Log::info("GetDatabasePath | {0}", path);
    return path;
}

bool DBController::CopyDB(const QString& sourcePath, const QString& targetPath, PathType pathType)
{
    if (pathType == PathType::Root && QFile::exists(targetPath))
        return false;
    return DatabaseFiles::copy(sourcePath, targetPath);
}

void DBController::CreateDBIfDoesntExist()
{
    const QString path = progressPath();
    if (QFile::exists(path))
        return;
    QFile::remove(DatabaseFiles::journalOf(path));
    if (!CopyDB(GetDatabasePath(DatabaseType::questionsDB_Main, PathType::StreamingAssets), path,
                PathType::StreamingAssets))
        throw Error("the progress file cannot be created: " + path);
}

void DBController::DeleteTempDatabases()
{
    using enum DatabaseType;
    for (const DatabaseType type : {questionsDB_Migration, questionsDB_Sync, Questions_Migration, Questions_Sync})
        DatabaseFiles::remove(GetDatabasePath(type, PathType::Root));
}

void DBController::DeleteTempSave(const QString& path)
{
    DatabaseFiles::remove(path);
}

void DBController::updateDateStartLevel()
{
    if (Utils::localTime().date() <= dBSettingsWorker.getSubscrLevelUpdate().date())
        return;
    dBSettingsWorker.setSheduledFirstLevel(SelectFirstLevelForSchedule(false));
    dBSettingsWorker.setDatesForLevelUpdate();
}

int DBController::SelectFirstLevelForSchedule(bool skipCurrent) const
{
    int lesson = Level::firstLessonOfCourse(dBSettingsWorker.getCourseNumber());
    if (!skipCurrent)
        lesson = std::max(lesson, getFirstLevelForSchedule());
    for (; lesson <= Quorvin::AppConfig::ExercisesCount(); ++lesson) {
        if (!dBLessonsWorker.getLessonPartialComplited(lesson))
            return lesson;
    }
    return 1;
}

void DBController::recomputeShedulerStartLevel()
{
    dBSettingsWorker.setSheduledFirstLevel(SelectFirstLevelForSchedule(true));
}

int DBController::getFirstLevelForSchedule() const
{
    return dBSettingsWorker.getSheduledFirstLevel();
}

bool DBController::isLevelScheduled(int lvl) const
{
    return dBLessonsWorker.isLessonOpened(lvl) && !dBLessonsWorker.isLessonComplited(lvl) &&
           lvl >= getFirstLevelForSchedule();
}

DateTime DBController::getLevelSchedule(int lvl) const
{
    if (dBLessonsWorker.getLessonPartialComplited(lvl))
        return Utils::ConvertFromUnixTimestamp(0);
    return Utils::localTime().addDays(lvl - getFirstLevelForSchedule());
}

void DBController::setSessionTime(int sessionSeconds)
{
    const int today = dBSettingsWorker.getDayOfLearning();
    DateState day = conn->first<DateState>("SELECT * FROM DateStates WHERE dayNumber=?", today)
                        .value_or(DateState{.dayNumber = today});
    day.spentSeconds += sessionSeconds;
    day.wordsLearned = dBWordsWorker.getCountLearnedOrSkipedWords();
    conn->insert(day, orm::OnConflict::Replace);
}

std::vector<int> DBController::getLearnedWordsStats() const
{
    const int today = dBSettingsWorker.getDayOfLearning();
    const auto days = conn->query<DateState>(
        "SELECT * FROM DateStates WHERE dayNumber>? AND dayNumber<? ORDER BY dayNumber", today - StatisticsDays, today);
    return DayStatistics::learnedWords(days, today, dBWordsWorker.getCountLearnedOrSkipedWords());
}

std::vector<int> DBController::getTimeSpentStats() const
{
    // Without an upper bound, one session under a wrong clock would be followed by years of empty days.
    const int today = dBSettingsWorker.getDayOfLearning();
    const auto days =
        conn->query<DateState>("SELECT * FROM DateStates WHERE dayNumber>? AND dayNumber<? ORDER BY dayNumber LIMIT ?",
                               today - StatisticsDays, today + StatisticsDays, StatisticsDays);
    return DayStatistics::secondsSpent(days, today, static_cast<int>(Session::instance().sessionTime));
}

Routine DBController::checkDBValid()
{
    constexpr int WordsPerFrame = 10;

    co_await nextFrame();
    Log::info("checkDBValid 1 ");
    int count = 0;
    for (const Question& word : QuestionsConfig::instance().getAllBaseWords()) {
        if (!ww().getWordForIds(word.questionId)) {
            const std::vector<QuestionHistory> lessonRows = ww().getWordsForLesson(word.level_number);
            co_await nextFrame();
            const std::optional<QString> unknownId = lastUnknownId(lessonRows);
            co_await nextFrame();
            if (unknownId)
                ww().updateQuestionId(*unknownId, word.questionId);
        }
        if (count++ % WordsPerFrame == 0)
            co_await nextFrame();
    }
}
