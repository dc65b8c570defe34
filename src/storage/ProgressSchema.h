#pragma once

#include "storage/orm/Connection.h"
#include "storage/records/ChallengeStatus.h"
#include "storage/records/CourseOpenedInfo.h"
#include "storage/records/DateState.h"
#include "storage/records/DialogProgress.h"
#include "storage/records/ExamInfo.h"
#include "storage/records/LessonProgres.h"
#include "storage/records/Question.h"
#include "storage/records/QuestionHistory.h"
#include "storage/records/SettingsValue.h"
#include "storage/records/TutorialProgress.h"
#include "storage/records/UserInfo.h"

#include <set>

/// The tables and indexes of the progress database in their current layout.
namespace ProgressSchema {

/// Calls `visit.operator()<Record>()` for each of the eleven tables.
template <class Visit>
void forEachRecord(Visit visit)
{
    [&]<class... Records>() {
        (visit.template operator()<Records>(), ...);
    }.template operator()<ChallengeStatus, CourseOpenedInfo, DateState, DialogProgress, ExamInfo, UserInfo,
                          LessonProgres, Question, QuestionHistory, SettingsValue, TutorialProgress>();
}

std::vector<const orm::TableLayout*> tables();

/// Both create what is missing and leave the rest alone. With `only`, just the tables of those names.
void createTables(orm::Connection& conn, const std::set<QString>& only = {});
void createIndexes(orm::Connection& conn);

/// Gives a table its record's current layout, in one transaction. Values are kept by column name, columns that the
/// record lacks go, and new ones get their defaults. Of rows with the same key, the first is kept. The table's indexes
/// go with the old table.
template <class Record>
void rebuild(orm::Connection& conn)
{
    conn.transaction([&] {
        const std::vector<Record> rows = conn.all<Record>();
        conn.executeScript("DROP TABLE " + orm::quoted(Record::table().name()));
        conn.createTable<Record>();
        conn.insertAll(rows, orm::OnConflict::Ignore);
    });
}

/// Gives each personal word list that has no progress row an opened one.
void addMissingWordLists(orm::Connection& conn);

/// Sets a connection up for everyday use: writes do not wait for the disk.
void useFastWrites(orm::Connection& conn);
/// Runs `work` with every commit waiting for the disk, so that not even a power cut leaves one half done.
void withDurableWrites(orm::Connection& conn, const std::function<void()>& work);

} // namespace ProgressSchema
