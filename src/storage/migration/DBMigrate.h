#pragma once

#include "storage/ProgressRepair.h"
#include "storage/orm/Connection.h"

/// Brings a progress file of any age up to the current layout, and adds the rows that a newer shipped file has.
///
/// Every step sees for itself whether it is needed and is one transaction, so the whole sequence runs at every start,
/// and one that is interrupted goes on where it stopped.
class DBMigrate {
public:
    explicit DBMigrate(orm::Connection& connection);

    /// Migrates the learner's own file, and mends the tables and columns that it lacks. An error ends the sequence and
    /// is thrown on. `lost` names tables that lost rows before; the shipped rows that they lack are added. Yields the
    /// tables that lost rows or values, these included.
    ProgressRepair::Losses migrate(ProgressRepair::Losses lost = {});
    /// Migrates a file from another device, on which this device's content file and preferences have no bearing, and
    /// mends the tables and columns that it lacks. Yields the tables that lost rows or values.
    ProgressRepair::Losses migrateReceivedSave();

private:
    enum class OldContent { TakeWords, Ignore };

    void migrateLayouts(OldContent oldContent);

    void oldMigrate();
    void lessonMigrate();
    /// Also moves the learner's own words out of the content file.
    void migrateCourseOpenedInfos(OldContent oldContent);
    /// Splits the single word list of early versions into six lists of ten.
    void migrate_4_3_12();
    /// Exams get stars.
    void migrate4_5_xx();
    void migrateChallengeStatuses();
    /// Exams get three difficulties.
    void migrateQuestionHistorys();
    /// Categories are named instead of numbered.
    void migrate4_7_xx();
    /// Lessons learn their course, and dialogs get their table.
    void migrateLessonProgreses();
    /// Words can be liked, every lesson has a repetition time, and two words were replaced.
    void migrate_4_9_4();
    void migrate_add_portuguese_columns();
    /// Once for every version of the app or shipped progress file, and after a repair, adds the shipped rows that the
    /// file lacks. The learner's
    /// rows always win. Of the tables in `lost`, those left empty take all the shipped rows.
    void migrate_new_words_and_courses(const ProgressRepair::Losses& lost);
    /// Remembers that the shipped rows of this version and shipped file are in.
    void markMerged();
    /// Before the steps: makes the missing tables that the steps need and, in a file of this version (`current`), the
    /// missing columns. Yields the tables that lost rows or values.
    ProgressRepair::Losses mendLostTablesAndColumns(bool current);
    /// After the steps: makes the columns that they left missing. Yields the tables that lost values, which only a file
    /// of this version can have.
    ProgressRepair::Losses completeColumns(bool current);
    /// Makes the tables that every version has had, and that the steps need, when they are missing.
    ProgressRepair::Losses createLostTables();
    /// Whether the file holds any answer or lesson run.
    bool holdsProgress();
    void keepUsedFileUsed(const ProgressRepair::Losses& lost);

    void fillRepetitionTimes();
    /// The new word starts from nothing, in the old one's lesson.
    void replaceWord(const QString& oldId, const QString& newId);
    void connectToTempQuestionsDB();
    void disconnectFromTempQuestionsDB();

    orm::Connection& conn;
    /// A copy of the shipped progress file, open only during the merge.
    orm::Connection connInBuild;
    /// The columns that were made anew, which take the shipped rows' values.
    ProgressRepair::LostColumns lostColumns;
};
