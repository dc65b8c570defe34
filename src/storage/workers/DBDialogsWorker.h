#pragma once

#include "engine/core/DateTime.h"
#include "storage/workers/DBWorker.h"

#include <QString>

#include <string>
#include <vector>

/// The step reached in, and the completion of, the exercises 1 to 4 of every dialog.
/// Any other exercise number is logged as an error; it reads as untouched and writes nothing.
class DBDialogsWorker : public DBWorker {
public:
    static constexpr int ExerciseCount = 4;

    using DBWorker::DBWorker;
    /// A worker on the controller's connection.
    DBDialogsWorker();

    void createIfNotExist(const QString& dialogId);
    int getCurrentStep(const QString& dialogId, int exercise) const;
    void setCurrentStep(const QString& dialogId, int exercise, int step);
    bool getExerciseComplited(const QString& dialogId, int exercise) const;
    void setComplited(const QString& dialogId, int exercise);
    /// 25 for every completed exercise.
    int getProgressPercentage(const QString& dialogId) const;
    DateTime getLastChangeTime(const QString& dialogId) const;

    std::vector<QString> getAllStartedDialogs() const;
    /// The first started dialog with an exercise that is not completed; empty when there is none.
    QString getUncompletedDialogID() const;
    /// The first dialog with an exercise that was left half-way; empty when there is none.
    QString getBreakExerciseDialogID() const;

private:
    int read(const QString& dialogId, const std::string& column) const;
    void write(const QString& dialogId, const std::string& column, int value);
};
