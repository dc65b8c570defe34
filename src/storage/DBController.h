#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "storage/DBBehaviour.h"
#include "storage/DatabaseFiles.h"
#include "storage/ProgressRepair.h"

#include <QByteArray>

#include <memory>

/// Owns the progress database and its workers, keeps the day plan and the day statistics, and makes and takes saves.
///
/// The workers stay the same objects for the life of the controller, even when the file under them is replaced.
/// The connection closes when the controller is destroyed, so whatever was added to the scene later can use it to
/// the end.
class DBController : public SingletoneBehaviour<DBController> {
public:
    /// Told, as the last act of a routine, whether it succeeded.
    using SaveDone = std::function<void(bool succeeded)>;

    DBController();
    ~DBController() override;

    /// Copies the progress file out when it is missing, opens it and brings it up to date. Throws when there is no
    /// file to work with or a migration fails; the learner's file is then as the last finished step left it.
    void Init();
    /// Where `Init` put a progress file that it could not read before starting with a fresh one; empty when all was
    /// well. Start-up tells the learner.
    const QString& setAsideProgressPath() const { return _setAsideProgressPath; }
    /// Whether `Init` mended the progress file rather than start afresh: it carried what could be read of a damaged
    /// file into a new one, or made the tables and columns that the file lacked.
    bool progressRepaired() const { return _progressRepaired || !_lostProgress.empty(); }
    /// The tables that the mended file has lost rows or values of.
    const ProgressRepair::Losses& lostProgress() const { return _lostProgress; }

    /// Opens the progress file, or opens it anew.
    void connect();
    void BeginTransaction();
    void EndTransaction();
    /// Keeps all the changes of `work`, or none of them when it throws.
    void inTransaction(const std::function<void()>& work);

    /// The number of course words that the content has, counted once at start.
    int WordsCount() const { return wordsCount; }

    DBChallengeWorker& GetChallengeWorker() { return dBChallengeWorker; }
    DBWordsWorker& GetWordsWorker() { return dBWordsWorker; }
    DBSpecLessonWorker& GetSpecLessonWorker() { return dBSpecLessonWorker; }
    DBLessonsWorker& GetLessonsWorker() { return dBLessonsWorker; }
    DBExamWorker& GetExamWorker() { return dBExamWorker; }
    DBFavoritesWorker& GetFavoritesWorker() { return dBFavoritesWorker; }
    DBTutorialWorker& GetTutorialWorker() { return dBTutorialWorker; }
    DBSettingsWorker& GetSettingsWorker() { return dBSettingsWorker; }
    DBCourseWorker& GetCourseWorker() { return dBCourseWorker; }
    DBDialogsWorker& GetDialogsWorker() { return dBDialogsWorker; }

    // Files

    static QString GetDatabasePath(DatabaseType dbType, PathType pathType);
    /// A copy of a shipped file replaces the target; a copy within the writable folder refuses to.
    [[nodiscard]] static bool CopyDB(const QString& sourcePath, const QString& targetPath, PathType pathType);
    static void CreateDBIfDoesntExist();
    static void DeleteTempDatabases();
    static void DeleteTempSave(const QString& path);

    // The day plan: one lesson a day, starting today with the plan's first lesson

    /// Moves the plan on, once a day.
    void updateDateStartLevel();
    /// The first lesson of the current course that is not partly completed; unless `skipCurrent` is set, not one
    /// before the plan's present start. 1 when there is none.
    int SelectFirstLevelForSchedule(bool skipCurrent) const;
    void recomputeShedulerStartLevel();
    int getFirstLevelForSchedule() const;
    bool isLevelScheduled(int lvl) const;
    /// When the lesson is planned; the start of 1970 for one that is partly completed.
    DateTime getLevelSchedule(int lvl) const;

    // Day statistics: one value a day for up to 30 days, oldest first

    /// Adds a finished session to today's record.
    void setSessionTime(int sessionSeconds);
    std::vector<int> getLearnedWordsStats() const;
    std::vector<int> getTimeSpentStats() const;

    // Saves. Every failure is logged and leaves the learner's data as it was. See also `SaveArchive`.

    /// The whole progress file, compressed for the cloud.
    [[nodiscard]] std::optional<QByteArray> GetDatabaseBytes();
    /// Replaces all tables with those of the `questionsDB_Sync` file.
    [[nodiscard]] bool ImportSave();
    /// The path of a fresh copy of the progress file, which the caller deletes.
    [[nodiscard]] std::optional<QString> createDBCopyForTransfer();
    /// Shrinks that copy to what the other device cannot rebuild.
    static Routine prepareForTransfer(QString path, SaveDone done);
    /// Makes a received file the progress file. The received file is deleted whether it is taken or not.
    Routine setNewSave(QString path, SaveDone done);
    /// Facts about the app, the device and the progress as JSON, for the server's log.
    QString getStrSave() const;

    /// Repairs the word history after word ids changed: a row that the content no longer knows is handed to a word of
    /// the same lesson that has none.
    static Routine checkDBValid();

private:
    void openProgressFile();
    void setAsideProgressFile(const QString& reason);
    /// Gives an unreadable first start time the earliest date that the progress holds, so that the days of learning
    /// go on from where they were. At start and on taking a save.
    void rebuildFirstStartTime();
    /// Removes copies for a transfer that a kill left behind.
    static void deleteTransferLeftovers();

    std::unique_ptr<orm::Connection> conn;
    DBChallengeWorker dBChallengeWorker{*conn};
    DBWordsWorker dBWordsWorker{*conn};
    DBSpecLessonWorker dBSpecLessonWorker{*conn};
    DBLessonsWorker dBLessonsWorker{*conn};
    DBExamWorker dBExamWorker{*conn};
    DBFavoritesWorker dBFavoritesWorker{*conn};
    DBTutorialWorker dBTutorialWorker{*conn};
    DBSettingsWorker dBSettingsWorker{*conn};
    DBCourseWorker dBCourseWorker{*conn};
    DBDialogsWorker dBDialogsWorker{*conn};
    int wordsCount = 0;
    QString _setAsideProgressPath;
    ProgressRepair::Losses _lostProgress;
    bool _progressRepaired = false;
};
