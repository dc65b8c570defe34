/*
 * Brings a progress file written by an earlier version, or damaged, to the current layout, and
 * adds the rows that the app ships. migrate() mends what is lost, runs the layout steps in a fixed
 * order, completes the columns and then merges a copy of the shipped file; a first start ends
 * after the mending. migrateReceivedSave() takes the same path without the merge and without
 * touching the old content file. The progress file is reached through `conn` throughout, and
 * `connInBuild` is open on the shipped copy during a merge. Both entry points return the losses
 * they met.
 */
#include "storage/migration/DBMigrate.h"

#include "app/base/AppConfig.h"
#include "app/base/Utils.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Preferences.h"
#include "storage/DBController.h"
#include "storage/DatabaseFiles.h"
#include "storage/ProgressSchema.h"
#include "storage/content/QuestionsConfig.h"

#include <QFile>

#include <algorithm>
#include <set>

namespace {

/// The preference that holds the version of the app whose shipped rows were last merged in.
constexpr auto MergedVersionKey = "QuestionHistorys";
/// The preference that holds the stamp of the shipped progress file whose rows were last merged in.
constexpr auto MergedStampKey = "QuestionHistorysStamp";
constexpr auto HistoryWarning = "Database QuestionHistorys migrate";
constexpr int FirstList = DBSpecLessonWorker::SpecLessonFirstNumber;
/// The courses there were when lessons did not know theirs.
constexpr int OldCourseCount = 6;
/// The tables that earlier versions lacked. The steps make them, some with rows from elsewhere.
const std::set<QString> TablesOfLaterVersions{"DateStates",        "ChallengeStatuses", "LessonProgreses",
                                              "CourseOpenedInfos", "QuestionEngTable",  "DialogsProgress"};

/// The stamp that the content builder gives the shipped progress file; empty when it cannot be read.
QString shippedStamp()
{
    const std::optional<int> stamp = DatabaseFiles::stampOf(
        DBController::GetDatabasePath(DatabaseType::questionsDB_Main, PathType::StreamingAssets));
    return stamp ? QString::number(*stamp) : QString();
}

/// The tables of the current layout that the file lacks.
std::set<QString> missingTables(orm::Connection& conn)
{
    std::set<QString> missing;
    for (const orm::TableLayout* table : ProgressSchema::tables()) {
        if (!conn.hasTable(table->name()))
            missing.insert(table->name());
    }
    return missing;
}

/// A file whose word history has the newest column, or as many columns as this version's, was written by this
/// version, so whatever it lacks has been lost.
bool hasCurrentLayout(orm::Connection& conn)
{
    const std::vector<QString> columns = conn.columnNames(QuestionHistory::table().name());
    return columns.size() >= QuestionHistory::table().columns().size() ||
           std::ranges::find(columns, "liked") != columns.end();
}

template <class Record>
std::vector<QString> columnsOf(orm::Connection& conn)
{
    return conn.columnNames(Record::table().name());
}

// Positions count from 0, and a table with too few columns answers false.
template <class Record>
bool hasColumnAt(orm::Connection& conn, size_t position, QStringView name)
{
    const std::vector<QString> columns = columnsOf<Record>(conn);
    return position < columns.size() && columns[position] == name;
}

/// Steps that fill a new column from an old one look for the new one by name: a file of this version that has lost some
/// other column has as many columns as an old one.
template <class Record>
bool lacksColumn(orm::Connection& conn, QStringView name)
{
    return std::ranges::none_of(columnsOf<Record>(conn), [&](const QString& column) { return column == name; });
}

// The fill runs after the rebuild because only then does the new column exist. Callers first make
// sure that the column is lacking: on a table that has it, the fill would overwrite what the
// learner has stored there.
template <class Record>
void rebuild(orm::Connection& conn, const char* warning, const char* fillNewColumns)
{
    Log::warning(warning);
    ProgressSchema::rebuild<Record>(conn);
    conn.execute(fillNewColumns);
}

/// The content file that an earlier version of the app left, opened without renewing it; null when there is none.
std::unique_ptr<QuestionsConfig> openOldContent()
{
    const QString path = DBController::GetDatabasePath(DatabaseType::Questions_Main, PathType::Root);
    if (!QFile::exists(path))
        return nullptr;
    try {
        auto content = std::make_unique<QuestionsConfig>(path);
        // A file without the learner's words counts as none, since there is nothing to move out of
        // it.
        return content->getSpecLessonQuestions().empty() ? nullptr : std::move(content);
    } catch (const std::exception& error) {
        // Only an unreadable file is passed over. Any other error goes to the caller, so that the
        // migration does not carry on as if there had been no words to move.
        if (!orm::meansUnreadableFile(error))
            throw;
        Log::error("DBMigrate | the old content file is unreadable | {0}", error);
        return nullptr;
    }
}

// Inserts the shipped rows whose key the progress file does not have. Rows with a known key are
// left as the learner has them: with lessons 1 to 3 present and 1 to 5 shipped, only 4 and 5 are
// added.
template <class Record, class Key>
void addMissingRows(orm::Connection& shipped, orm::Connection& progress, Key Record::* key, const char* logName)
{
    const std::vector<Record> current = progress.all<Record>();
    std::set<Key> known;
    for (const Record& row : current)
        known.insert(row.*key);

    std::vector<Record> missing = shipped.all<Record>();
    // Taken before the known rows are erased, because the log tells both numbers.
    const size_t shippedCount = missing.size();
    std::erase_if(missing, [&](const Record& row) { return known.contains(row.*key); });
    Log::info("migrate_new_words_and_courses\ncurrent{0}: {1}\nnew{0}: {2}\nmissing{0}: {3}", logName, current.size(),
              shippedCount, missing.size());
    progress.insertAll(missing);
}

} // namespace

DBMigrate::DBMigrate(orm::Connection& connection) : conn(connection) {}

ProgressRepair::Losses DBMigrate::migrate(ProgressRepair::Losses lost)
{
    // Asked before anything is mended, as mending adds columns and would make an old file look
    // current.
    const bool current = hasCurrentLayout(conn);
    ProgressSchema::withDurableWrites(conn, [&] { lost.merge(mendLostTablesAndColumns(current)); });
    // Asked after the mending, which may have made the settings anew and marked a used file as
    // used.
    if (DBSettingsWorker(conn).isFirstStart()) {
        Log::info("migrate_new_words_and_courses | (InitScript.Instance.FirstStart)");
        // Without this mark the next start would find an older merged version and run the merge.
        markMerged();
        return lost;
    }
    ProgressSchema::withDurableWrites(conn, [&] {
        // The order matters: the steps fill new columns from old ones, completeColumns() adds what
        // they left out, and the merge then works with tables of the current layout.
        migrateLayouts(OldContent::TakeWords);
        lost.merge(completeColumns(current));
        migrate_new_words_and_courses(lost);
        // A rebuilt table has lost its indexes.
        ProgressSchema::createIndexes(conn);
    });
    return lost;
}

ProgressRepair::Losses DBMigrate::mendLostTablesAndColumns(bool current)
{
    // Taken before the lost tables are made, because afterwards they would no longer show as
    // missing.
    const std::set<QString> missing = missingTables(conn);
    ProgressRepair::Losses lost = createLostTables();
    // The steps tell an earlier version's layout by its columns, and fill new columns from old ones. In a file of this
    // version a missing column is a lost one, which the steps may need.
    if (current) {
        lost.merge(ProgressRepair::addMissingColumns(conn, lostColumns));
        // In a file of this version even a table that the steps will make is a loss, to be
        // reported and refilled. In an earlier version's file only the tables made just now count.
        lost.insert(missing.begin(), missing.end());
    }
    keepUsedFileUsed(lost);
    return lost;
}

ProgressRepair::Losses DBMigrate::completeColumns(bool current)
{
    // What the steps leave out of an earlier version's file is no loss to tell of.
    ProgressRepair::Losses completed = ProgressRepair::addMissingColumns(conn, lostColumns);
    return current ? completed : ProgressRepair::Losses{};
}

ProgressRepair::Losses DBMigrate::createLostTables()
{
    ProgressRepair::Losses created;
    for (const QString& table : missingTables(conn)) {
        // The steps take the absence of these tables as a sign. An empty QuestionEngTable made
        // here would keep the words of the old content file from being moved, and an empty
        // LessonProgreses would get no lesson rows from lessonMigrate().
        if (TablesOfLaterVersions.contains(table))
            continue;
        Log::error("DBMigrate | the progress file has no table {0}, which is made anew", table);
        created.insert(table);
    }
    if (!created.empty())
        ProgressSchema::createTables(conn, created);
    return created;
}

void DBMigrate::keepUsedFileUsed(const ProgressRepair::Losses& lost)
{
    // Without its settings a file looks like a first start's, although it holds the learner's progress.
    DBSettingsWorker settings(conn);
    // All three must hold: a file whose settings survived is believed, and one without progress
    // may really be a first start. The session number makes migrate() go on to the steps and the
    // merge.
    if (lost.contains(SettingsValue::table().name()) && settings.isFirstStart() && holdsProgress())
        settings.setSessionNumber(1);
}

// One answered word or one tried lesson is enough.
bool DBMigrate::holdsProgress()
{
    const auto any = [&](const char* sql) {
        try {
            return conn.scalar<bool>(sql);
        } catch (const std::exception&) {
            // This runs before the layout steps, so a table or column named in the query may not
            // exist yet. That counts as no progress and must not stop the migration.
            return false;
        }
    };
    return any("SELECT 1 FROM QuestionHistorys WHERE QuestionAnswers>0 LIMIT 1") ||
           any("SELECT 1 FROM LessonProgreses WHERE tryed<>0 LIMIT 1");
}

// For a save that comes from elsewhere. No shipped rows are merged, and the version and stamp of
// the last merge stay as they are. The caller gets the losses and has to deal with them.
ProgressRepair::Losses DBMigrate::migrateReceivedSave()
{
    const bool current = hasCurrentLayout(conn);
    ProgressRepair::Losses lost = mendLostTablesAndColumns(current);
    migrateLayouts(OldContent::Ignore);
    lost.merge(completeColumns(current));
    return lost;
}

void DBMigrate::migrateLayouts(OldContent oldContent)
{
    // Each step has a transaction of its own, so a failing step is undone alone and those before
    // it stay done. That is why a step has to test the layout it finds: it may meet a file on
    // which it has already run.
    const auto run = [this](std::initializer_list<void (DBMigrate::*)()> steps) {
        for (const auto step : steps)
            conn.transaction([&] { (this->*step)(); });
    };
    // These two come first because later steps query LessonProgreses and look at the columns of
    // ChallengeStatuses.
    run({&DBMigrate::oldMigrate, &DBMigrate::lessonMigrate});
    // Stands outside `run` because it also changes a second file, which has to wait until its
    // transaction is over. migrate_4_3_12 needs the QuestionEngTable made here.
    migrateCourseOpenedInfos(oldContent);
    run({&DBMigrate::migrate_4_3_12, &DBMigrate::migrate4_5_xx, &DBMigrate::migrateChallengeStatuses,
         &DBMigrate::migrateQuestionHistorys, &DBMigrate::migrate4_7_xx, &DBMigrate::migrateLessonProgreses,
         &DBMigrate::migrate_4_9_4, &DBMigrate::migrate_add_portuguese_columns});
}

void DBMigrate::oldMigrate()
{
    conn.createTable<DateState>();
    conn.createTable<ChallengeStatus>();
}

void DBMigrate::lessonMigrate()
{
    // A table with 11 columns or fewer has an old layout and is rebuilt. One with 12 or more is
    // left to the later steps and to completeColumns().
    constexpr int OldColumnCount = 11;
    const std::vector<QString> columns = columnsOf<LessonProgres>(conn);
    // No columns means that there is no table. It is made with one row for each lesson of the
    // first six courses; the lessons of later courses come with the merge.
    if (columns.empty()) {
        conn.createTable<LessonProgres>();
        for (int lesson = 1; lesson <= Level::lastLessonOfCourse(OldCourseCount); ++lesson)
            conn.insert(LessonProgres{.lessonNumber = lesson});
    } else if (std::ssize(columns) <= OldColumnCount) {
        ProgressSchema::rebuild<LessonProgres>(conn);
    }
}

void DBMigrate::migrateCourseOpenedInfos(OldContent oldContent)
{
    // Must be asked before the table is made below. The table also marks the move as done: once it
    // exists, the old content file is not opened again, so no word is taken twice.
    const bool lacksWords = !conn.hasTable(Question::table().name());
    const std::unique_ptr<QuestionsConfig> content =
        lacksWords && oldContent == OldContent::TakeWords ? openOldContent() : nullptr;
    // The tables and the words are stored together or not at all. After a failure the table is
    // still missing and the old file still has its words, so the next run can repeat the move.
    conn.transaction([&] {
        conn.createTable<CourseOpenedInfo>();
        conn.createTable<Question>();
        if (content)
            conn.insertAll(content->getSpecLessonQuestions());
    });
    // Only now are the words safe in the progress file.
    if (content)
        content->removeSpecLessonQuestions();
}

void DBMigrate::migrate_4_3_12()
{
    // A full set of word lists shows that this step has been done. Otherwise the lists are added
    // and the words, so far all in the first one, are spread over them.
    if (conn.scalar<int>("SELECT COUNT(*) FROM LessonProgreses WHERE lessonNumber>=?", FirstList) ==
        Quorvin::AppConfig::MagicNumber6)
        return;
    Log::warning("Database LessonProgreses migrate");
    ProgressSchema::addMissingWordLists(conn);
    conn.execute("UPDATE LessonProgreses SET opened=1 WHERE lessonNumber=?", FirstList);

    int position = 0;
    for (const QuestionHistory& word : DBSpecLessonWorker(conn).getSpecWords(FirstList)) {
        // Integer division fills the lists in turn. If a list held 10 words, positions 0 to 9
        // would stay in the first list and 10 to 19 would go to the second.
        const int list = FirstList + position++ / Quorvin::AppConfig::WordsInLessonCount;
        // Words beyond the last list are deleted, as no list has room for them. Each change is
        // made in both tables, because a word's history and its text must agree on the list.
        if (!DBSpecLessonWorker::isSpecLesson(list)) {
            conn.execute("DELETE FROM QuestionHistorys WHERE QuestionId=?", word.QuestionId);
            conn.execute("DELETE FROM QuestionEngTable WHERE questionId=?", word.QuestionId);
        } else if (list != FirstList) {
            conn.execute("UPDATE QuestionHistorys SET QuestionLesson=? WHERE QuestionId=?", list, word.QuestionId);
            conn.execute("UPDATE QuestionEngTable SET level_number=? WHERE questionId=?", list, word.QuestionId);
        }
    }
}

void DBMigrate::migrate4_5_xx()
{
    constexpr int OldColumnCount = 3;
    // Exams completed before stars were counted get the full three. The other rows keep the value
    // that the rebuild gives them.
    if (std::ssize(columnsOf<ExamInfo>(conn)) == OldColumnCount && lacksColumn<ExamInfo>(conn, u"starsCount"))
        rebuild<ExamInfo>(conn, "Database ExamInfos 2 migrate", "UPDATE ExamInfos SET starsCount=3 WHERE complited=1");
}

void DBMigrate::migrateChallengeStatuses()
{
    constexpr int OldColumnCount = 3;
    // Learners who had already been shown the one prompt are marked as having seen the other as
    // well.
    if (std::ssize(columnsOf<ChallengeStatus>(conn)) == OldColumnCount &&
        lacksColumn<ChallengeStatus>(conn, u"SendMessageShowed"))
        rebuild<ChallengeStatus>(conn, "Database ChallengeStatuses migrate",
                                 "UPDATE ChallengeStatuses SET SendMessageShowed=1 WHERE addFavoriteShowed=1");
}

void DBMigrate::migrateQuestionHistorys()
{
    constexpr int OldColumnCount = 33;
    // A word that had passed the single examination counts as having passed all three.
    if (std::ssize(columnsOf<QuestionHistory>(conn)) <= OldColumnCount &&
        lacksColumn<QuestionHistory>(conn, u"examenated2"))
        rebuild<QuestionHistory>(conn, HistoryWarning,
                                 "UPDATE QuestionHistorys SET examenated2=1, examenated3=1 WHERE examenated=1");
}

void DBMigrate::migrate4_7_xx()
{
    constexpr int CategoryPosition = 13;
    // Position 13 is the fourteenth column. Finding this name there identifies the old layout,
    // whatever the number of columns.
    if (hasColumnAt<Question>(conn, CategoryPosition, u"category_id"))
        ProgressSchema::rebuild<Question>(conn);
}

void DBMigrate::migrateLessonProgreses()
{
    // Lesson 1 answers for the whole table: if it has no course, every lesson of the six old
    // courses is given one. Both ends of each range are included.
    if (conn.scalar<bool>("SELECT 1 FROM LessonProgreses WHERE lessonNumber=1 AND course=0")) {
        for (int course = 1; course <= OldCourseCount; ++course)
            conn.execute("UPDATE LessonProgreses SET course=? WHERE lessonNumber BETWEEN ? AND ?", course,
                         Level::firstLessonOfCourse(course), Level::lastLessonOfCourse(course));
    }
    conn.createTable<DialogProgress>();
}

void DBMigrate::migrate_4_9_4()
{
    if (Utils::isVersionGreat("4.9.4"))
        return;
    if (lacksColumn<QuestionHistory>(conn, u"liked"))
        rebuild<QuestionHistory>(conn, HistoryWarning, "UPDATE QuestionHistorys SET liked=0");
    fillRepetitionTimes();
    replaceWord("b3BlcmF0aW5nIHRoZWF0ZXI=", "b3BlcmF0aW5n");
    replaceWord("c3RhaXI=", "c3RhaXJz");
}

void DBMigrate::migrate_add_portuguese_columns()
{
    const std::vector<QString> columns = columnsOf<Question>(conn);
    const auto lacks = [&](QStringView name) {
        // SQLite ignores case in column names, so adding a column that differs only in case would
        // fail as a duplicate. In the rows already there the new column is NULL.
        return std::ranges::none_of(
            columns, [&](const QString& column) { return name.compare(column, Qt::CaseInsensitive) == 0; });
    };
    if (lacks(u"question_pt"))
        conn.executeScript("ALTER TABLE QuestionEngTable ADD question_pt VARCHAR(64)");
    if (lacks(u"sentence_pt"))
        conn.executeScript("ALTER TABLE QuestionEngTable ADD sentence_pt VARCHAR(256)");
}

void DBMigrate::migrate_new_words_and_courses(const ProgressRepair::Losses& lost)
{
    const QString merged = Preferences::getString(MergedVersionKey, "0.0.0");
    const QString app = Application::version();
    // Builds may share a version and still ship other rows: the stamp of the shipped file tells them apart.
    const QString stamp = shippedStamp();
    // With version 5.1.0 both stored and running, a stored stamp of 7 and a shipped one of 8 still
    // call for a merge. An unreadable stamp is empty and does not call for one by itself.
    const bool newer =
        Utils::Smaller(merged, app) || (!stamp.isEmpty() && Preferences::getString(MergedStampKey) != stamp);
    // Losses need the shipped rows too, even when this version has been merged before.
    if (!newer && lost.empty()) {
        Log::info("migrate_new_words_and_courses | no need | appVersion: {0} | currentDBVersion: {1}", app, merged);
        return;
    }

    connectToTempQuestionsDB();
    // The copy is now reached in two ways: under the name `shipped` inside SQL on the progress
    // file, for the lost columns, and through `connInBuild`, for reading whole records.
    conn.execute("ATTACH DATABASE ? AS shipped",
                 DBController::GetDatabasePath(DatabaseType::questionsDB_Migration, PathType::Root));
    // One transaction for the whole merge: after a failure the progress file holds none of the new
    // rows, not some of them.
    conn.transaction([&] {
        ProgressRepair::fillLostColumns(conn, "shipped", lostColumns);
        addMissingRows(connInBuild, conn, &QuestionHistory::QuestionId, "Lessons");
        addMissingRows(connInBuild, conn, &LessonProgres::lessonNumber, "Progresses");
        addMissingRows(connInBuild, conn, &ExamInfo::number, "Exams");
        ProgressRepair::fillFromShipped(conn, connInBuild, lost);
        // The next start would do this for the new lessons otherwise.
        fillRepetitionTimes();
    });
    conn.execute("DETACH DATABASE shipped");
    // Set only after the rows are committed, so a failed merge is tried again at the next start. A
    // run made only for losses leaves the marks alone.
    if (newer)
        markMerged();
    disconnectFromTempQuestionsDB();
}

void DBMigrate::markMerged()
{
    Preferences::setString(MergedVersionKey, Application::version());
    // If the stamp cannot be read, an empty one is stored, and the first readable stamp then
    // differs from it and leads to a merge.
    Preferences::setString(MergedStampKey, shippedStamp());
}

// A time of 0 means that none is set. Completed lessons get the present time and the others one 20
// years back, so a run in 2030 writes 2010 for them. Times already set are not touched, which lets
// two steps call this.
void DBMigrate::fillRepetitionTimes()
{
    constexpr int YearsAgoForUnfinished = 20;
    constexpr auto Fill = "UPDATE LessonProgreses SET repeateStartTime=? WHERE repeateStartTime=0 AND complited=?";
    const DateTime now = Utils::localTime();
    conn.execute(Fill, now, true);
    conn.execute(Fill, now.addYears(-YearsAgoForUnfinished), false);
}

// Without the old word nothing happens. Otherwise its history goes, and the new word starts afresh
// in the same lesson and course: answers given to the old one are not carried over. A new word
// that is already there keeps its own history.
void DBMigrate::replaceWord(const QString& oldId, const QString& newId)
{
    const std::optional<QuestionHistory> old = DBWordsWorker(conn).findWord(oldId);
    if (!old)
        return;
    conn.execute("DELETE FROM QuestionHistorys WHERE QuestionId=?", oldId);
    if (!DBWordsWorker(conn).findWord(newId))
        conn.insert(QuestionHistory::fresh(newId, old->QuestionLesson, old->QuestionCourse));
}

void DBMigrate::connectToTempQuestionsDB()
{
    const QString source = DBController::GetDatabasePath(DatabaseType::questionsDB_Main, PathType::StreamingAssets);
    const QString target = DBController::GetDatabasePath(DatabaseType::questionsDB_Migration, PathType::Root);
    Log::info("connectToTempQuestionsDB\nsourcePath: {0}\ntargetPath: {1}", source, target);
    // Stops the merge before the progress file is changed and before anything is marked as merged.
    if (!DBController::CopyDB(source, target, PathType::StreamingAssets))
        throw Error("the shipped progress file cannot be copied to " + target);
    // The copy is only read from; rows are written through `conn` alone.
    connInBuild.open(target, orm::OpenMode::ReadOnly);
    ProgressSchema::useFastWrites(connInBuild);
}

void DBMigrate::disconnectFromTempQuestionsDB()
{
    connInBuild.close();
}
