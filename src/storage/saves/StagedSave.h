#pragma once

#include "storage/ProgressRepair.h"
#include "storage/orm/Connection.h"

#include <span>

/// A received save on its way to becoming a sound progress file, built beside the learner's own.
///
/// The received file is only read. Its rows are copied into tables made here, so nothing of its schema (triggers,
/// views, constraints, indexes, foreign tables) gets any further. A step that finds the save unusable throws. The
/// staged file is deleted with this object unless it was installed.
class StagedSave {
public:
    using Step = void (StagedSave::*)();

    explicit StagedSave(QString receivedPath);
    ~StagedSave();
    StagedSave(const StagedSave&) = delete;
    StagedSave& operator=(const StagedSave&) = delete;

    /// What must be run, in this order, before the save is used. The caller may let frames pass in between.
    static std::span<const Step> steps();

    /// Replaces the rows of every table of `progress` in one transaction.
    void copyInto(orm::Connection& progress);
    /// Renames the staged file over a progress file that is not open.
    void installAs(const QString& progressPath);

    /// Whether some pages of the received file could not be read, or it lacked tables or columns that it should have.
    bool repaired() const { return _damaged || !_lost.empty(); }
    /// The tables of which rows or values were lost.
    const ProgressRepair::Losses& lost() const { return _lost; }

private:
    void copyReceivedTables();
    void migrate();
    void restoreWords();
    void restoreLessons();
    void restoreExams();
    void restoreBot();
    void fitToThisApp();
    void finish();

    void attachReceivedFile();
    void copyReceivedTable(const orm::TableLayout& table);

    QString _receivedPath;
    QString _path;
    orm::Connection _conn;
    bool _damaged = false;
    ProgressRepair::Losses _lost;
};
