/*
 * Creates the tables and indexes of the progress database, adds missing rows for word lists and
 * switches how commits reach the disk. The tables come from the record types by way of
 * forEachRecord, the indexes from the list here. An index needs its table, and rebuild drops a
 * table's indexes, so createIndexes belongs after both.
 */
#include "storage/ProgressSchema.h"

#include "engine/core/Format.h"
#include "storage/workers/DBSpecLessonWorker.h"

#include <array>

namespace ProgressSchema {
namespace {

/// One index of the progress file.
struct IndexLayout {
    const char* name;
    const char* table;
    // Goes into the statement as it stands, so it may carry quotes or a sort order.
    const char* column;
};

constexpr std::array<IndexLayout, 7> Indexes{{
    {"challenge_id_idx", "ChallengeStatuses", "challengeId"},
    {"exam_number_idx", "ExamInfos", "number"},
    {"lesson_number_idx", "LessonProgreses", "lessonNumber ASC"},
    {"question_hystory_id_idx", "QuestionHistorys", "QuestionId"},
    {"question_hystory_lesson_idx", "QuestionHistorys", "QuestionLesson"},
    {"settings_key_idx", "SettingsValues", "'key'"},
    {"tutorial_type_idx", "TutorialProgress", "type"},
}};

} // namespace

std::vector<const orm::TableLayout*> tables()
{
    std::vector<const orm::TableLayout*> layouts;
    forEachRecord([&]<class Record>() { layouts.push_back(&Record::table()); });
    return layouts;
}

void createTables(orm::Connection& conn, const std::set<QString>& only)
{
    for (const orm::TableLayout* table : tables()) {
        // An empty set stands for every table, not for none.
        if (only.empty() || only.contains(table->name()))
            conn.executeScript(table->createSql());
    }
}

void createIndexes(orm::Connection& conn)
{
    conn.transaction([&] {
        for (const auto& [name, table, column] : Indexes) {
            // An index on an absent table would fail and undo the whole transaction.
            if (conn.hasTable(table))
                conn.executeScript(
                    formatText("CREATE INDEX IF NOT EXISTS {0} ON {1} ( {2} )", name, table, column).toStdString());
        }
    });
}

void addMissingWordLists(orm::Connection& conn)
{
    for (const int list : DBSpecLessonWorker::allLessons()) {
        if (!conn.scalar<bool>("SELECT 1 FROM LessonProgreses WHERE lessonNumber=?", list))
            conn.insert(LessonProgres::ofWordList(list));
    }
}

void useFastWrites(orm::Connection& conn)
{
    // Neither setting is stored in the file, so each new connection needs them again.
    conn.executeScript("PRAGMA synchronous = OFF; PRAGMA temp_store = MEMORY");
}

void withDurableWrites(orm::Connection& conn, const std::function<void()>& work)
{
    // SQLite refuses this change inside a transaction, so none may be open here; `work` has to
    // begin and commit its own.
    conn.executeScript("PRAGMA synchronous = FULL");
    try {
        work();
    } catch (...) {
        useFastWrites(conn);
        throw;
    }
    useFastWrites(conn);
}

} // namespace ProgressSchema
