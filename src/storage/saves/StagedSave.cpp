#include "storage/saves/StagedSave.h"

#include "app/base/AppConfig.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "storage/DBBehaviour.h"
#include "storage/DBController.h"
#include "storage/ProgressSchema.h"
#include "storage/content/QuestionsConfig.h"
#include "storage/migration/DBMigrate.h"
#include "storage/saves/SaveArchive.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace {

constexpr int PageBytes = 4096;
/// Many times the largest table of a real save; the rows of a table are held in memory while it is rebuilt.
constexpr int MaxRowsPerTable = 100'000;

void require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw std::runtime_error("the save is refused: " + otherwise);
}

bool hasColumn(const std::vector<QString>& columns, const char* name)
{
    return std::ranges::any_of(
        columns, [name](const QString& column) { return column.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

StagedSave::StagedSave(QString receivedPath)
    : _receivedPath(std::move(receivedPath)),
      _path(DBController::GetDatabasePath(DatabaseType::questionsDB_Migration, PathType::Root))
{
    require(!QFileInfo::exists(_path), "another one is being installed");
}

StagedSave::~StagedSave()
{
    _conn.close();
    DatabaseFiles::remove(_path);
}

std::span<const StagedSave::Step> StagedSave::steps()
{
    static constexpr std::array Steps{&StagedSave::copyReceivedTables, &StagedSave::migrate,
                                      &StagedSave::restoreWords,       &StagedSave::restoreLessons,
                                      &StagedSave::restoreExams,       &StagedSave::restoreBot,
                                      &StagedSave::fitToThisApp,       &StagedSave::finish};
    return Steps;
}

void StagedSave::copyReceivedTables()
{
    _conn.open(_path, orm::OpenMode::Create);
    ProgressSchema::useFastWrites(_conn);
    // A small file can still stand for huge rows, through the default value of a column.
    _conn.executeScript("PRAGMA page_size = " + std::to_string(PageBytes) +
                        "; PRAGMA max_page_count = " + std::to_string(SaveArchive::MaxSaveBytes / PageBytes));
    Log::info("setNewSave connected");

    attachReceivedFile();
    const auto copyTables = [&] {
        for (const orm::TableLayout* table : ProgressSchema::tables())
            copyReceivedTable(*table);
    };
    // Within a transaction, SQLite makes no further table once a statement has met a damaged page. The staged file is
    // only used once whole, so it can do without one, and without a journal on disk for each row read around damage.
    if (_damaged) {
        _conn.executeScript("PRAGMA main.journal_mode = MEMORY");
        copyTables();
    } else {
        _conn.transaction(copyTables);
    }
    _conn.executeScript("DETACH received");
    // What a table or column lacks is mended as in the learner's own file. A file with neither the settings nor the
    // word history by their keys holds nothing of a learner's, nor does a damaged one of which neither can be read.
    const auto holds = [this](const orm::TableLayout& table) {
        return hasColumn(_conn.columnNames(table.name()), table.columns().front().name) &&
               (!_damaged ||
                _conn.scalar<bool>("SELECT EXISTS (SELECT 1 FROM main." + std::string(table.name()) + ')'));
    };
    require(holds(SettingsValue::table()) || holds(QuestionHistory::table()), "it is no progress file");
}

void StagedSave::attachReceivedFile()
{
    const QFileInfo file(_receivedPath);
    require(file.isFile() && file.size() > 0, "it is missing or empty");
    require(file.size() <= SaveArchive::MaxSaveBytes, "it is too large");
    _conn.execute("ATTACH DATABASE ? AS received", file.absoluteFilePath());
    // SQLite would read the missing end of a last page as zeros.
    require(file.size() % _conn.scalar<int>("PRAGMA received.page_size") == 0, "it is cut short");
    // The check would otherwise evaluate whatever expressions the file's constraints hold.
    _conn.executeScript("PRAGMA ignore_check_constraints = ON");
    // The rows of a damaged file are read around the damage, as those of the learner's own.
    if (const auto verdict = _conn.scalar<QString>("PRAGMA received.quick_check(1)"); verdict != u"ok") {
        Log::error("setNewSave | the save is damaged, and what can be read of it is kept | {0}", verdict);
        _damaged = true;
    }
}

/// The table keeps the columns it came with, because the migrations tell its age by them.
void StagedSave::copyReceivedTable(const orm::TableLayout& table)
{
    const std::string name = table.name();
    const std::optional<bool> isStored =
        _conn.first<bool>("SELECT type='table' AND rootpage>0 FROM received.sqlite_master "
                          "WHERE type IN ('table', 'view') AND name=? COLLATE NOCASE",
                          table.name());
    if (!isStored)
        return;
    require(*isStored, name + " is not a table");
    const std::string tooLong = name + " is too long";
    // A damaged table cannot be counted where it is, only once copied.
    if (!_damaged)
        require(_conn.scalar<int>("SELECT COUNT(*) FROM received." + name) <= MaxRowsPerTable, tooLong);

    const std::vector<QString> columns = _conn.columnNames(table.name(), "received");
    std::string list;
    for (const QString& column : columns)
        list += (list.empty() ? "" : ", ") + orm::quoted(column);
    _conn.executeScript("CREATE TABLE main." + name + " (" + list + ')');
    if (!ProgressRepair::copyReadableRows(_conn, "received", table.name(), list))
        _lost.insert(table.name());
    if (_damaged)
        require(_conn.scalar<int>("SELECT COUNT(*) FROM main." + name) <= MaxRowsPerTable, tooLong);
}

void StagedSave::migrate()
{
    _lost.merge(DBMigrate(_conn).migrateReceivedSave());
    ProgressSchema::createTables(_conn);
    ProgressSchema::forEachRecord([this]<class Record>() { ProgressSchema::rebuild<Record>(_conn); });
    Log::info("setNewSave migrated");
}

/// A lesson that is full under other ids than the content's is left as it is.
void StagedSave::restoreWords()
{
    std::map<int, int> rowsOfLesson;
    for (const int lesson : _conn.query<int>("SELECT QuestionLesson FROM QuestionHistorys"))
        ++rowsOfLesson[lesson];

    _conn.transaction([&] {
        for (const Question& word : QuestionsConfig::instance().getAllBaseWords()) {
            int& rows = rowsOfLesson[word.level_number];
            if (rows >= Quorvin::AppConfig::WordsInLessonCount ||
                _conn.scalar<bool>("SELECT 1 FROM QuestionHistorys WHERE QuestionId=?", word.questionId))
                continue;
            _conn.insert(QuestionHistory::fresh(word.questionId, word.level_number, word.chapter));
            ++rows;
        }
    });
    Log::info("setNewSave question restored");
}

void StagedSave::restoreLessons()
{
    std::vector<LessonProgres> lessons;
    for (int lesson = 1; lesson <= Quorvin::AppConfig::ExercisesCount(); ++lesson)
        lessons.push_back(LessonProgres::ofCourseLesson(lesson));
    _conn.insertAll(lessons, orm::OnConflict::Ignore);
    Log::info("setNewSave lesson restored");

    ProgressSchema::addMissingWordLists(_conn);
    Log::info("setNewSave spec lesson restored");
}

void StagedSave::restoreExams()
{
    std::vector<ExamInfo> exams;
    for (int course = 1; course <= Quorvin::AppConfig::CourseCount(); ++course) {
        for (const int number : Level::examsOfCourse(course))
            exams.push_back({.number = number});
    }
    _conn.insertAll(exams, orm::OnConflict::Ignore);
    Log::info("setNewSave exams restored");
}

/// Duels against the bot need its profile, which a save from before the bot does not have.
void StagedSave::restoreBot()
{
    if (const std::optional<UserInfo> bot = favoritesWorker().getUserInfo(UserInfo::BotServerId))
        DBFavoritesWorker(_conn).addFavorites(*bot);
}

/// The app that made the save may have been newer, with more courses.
void StagedSave::fitToThisApp()
{
    DBSettingsWorker settings(_conn);
    const int course = settings.getCourseNumber();
    const int nearest = std::max(1, std::min(course, Quorvin::AppConfig::CourseCount()));
    if (nearest != course)
        settings.setCourseNumber(nearest);

    // These describe the other device's copies. Left as they are, they would keep ours from being renewed.
    for (const char* key : {"LocalVersion", "MapVersion", "PushVersion"}) {
        if (Utils::Smaller(Application::version(), settings.getStrValue(key, "0.0.0")))
            settings.removeKey(key);
    }
    // Which server issued the user id, and the users at other servers, stay those of this device.
    settings.replaceServerUsers(sw().getServerUsers());
}

void StagedSave::finish()
{
    ProgressSchema::createIndexes(_conn);
    // Gives back the room of the rebuilt tables, and has the whole file on the disk before it replaces anything.
    ProgressSchema::withDurableWrites(_conn, [this] { _conn.executeScript("VACUUM"); });
    _conn.close();
}

void StagedSave::copyInto(orm::Connection& progress)
{
    const auto replaceRows = [&] {
        for (const orm::TableLayout* table : ProgressSchema::tables()) {
            const std::string name = table->name();
            progress.execute("DELETE FROM main." + name);
            progress.execute("INSERT INTO main." + name + " (" + table->columnList() + ") SELECT " +
                             table->columnList() + " FROM server." + name);
        }
    };

    progress.execute("ATTACH DATABASE ? AS server", _path);
    try {
        ProgressSchema::withDurableWrites(progress, [&] { progress.transaction(replaceRows); });
    } catch (...) {
        progress.executeScript("DETACH server");
        throw;
    }
    progress.executeScript("DETACH server");
}

void StagedSave::installAs(const QString& progressPath)
{
    std::filesystem::rename(QFileInfo(_path).filesystemFilePath(), QFileInfo(progressPath).filesystemFilePath());
}
