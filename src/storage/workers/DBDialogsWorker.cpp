/*
 * Keeps a row per dialog in DialogsProgress, with a step and a completion column for each
 * exercise. The accessors that take an exercise number check it with isExercise, then build the
 * column name and go through read or write. A write creates the row when it is missing and stamps
 * lastTryTime, while a read leaves the table as it is. The searches for dialogs query the same
 * table directly and take rows in rowid order.
 */
#include "storage/workers/DBDialogsWorker.h"

#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/orm/Connection.h"
#include "storage/records/DialogProgress.h"

namespace {

bool isExercise(const QString& dialogId, int exercise)
{
    const bool valid = exercise >= 1 && exercise <= DBDialogsWorker::ExerciseCount;
    if (!valid)
        Log::fault("Wrong dialogExercise size dialogId = {0} exercise = {1}", dialogId, exercise);
    return valid;
}

// The name is joined into the SQL text, since a column cannot be bound as a parameter, so the
// number must have passed isExercise first; exercise 2 gives stepEx2.
std::string stepColumn(int exercise)
{
    return "stepEx" + std::to_string(exercise);
}

std::string completedColumn(int exercise)
{
    return "ex" + std::to_string(exercise) + "Complited";
}

} // namespace

DBDialogsWorker::DBDialogsWorker() : DBDialogsWorker(dialogsWorker()) {}

void DBDialogsWorker::createIfNotExist(const QString& dialogId)
{
    if (conn.scalar<bool>("SELECT 1 FROM DialogsProgress WHERE dialogId=?", dialogId))
        return;
    DialogProgress progress;
    progress.dialogId = dialogId;
    conn.insert(progress);
}

int DBDialogsWorker::getCurrentStep(const QString& dialogId, int exercise) const
{
    return isExercise(dialogId, exercise) ? read(dialogId, stepColumn(exercise)) : 0;
}

void DBDialogsWorker::setCurrentStep(const QString& dialogId, int exercise, int step)
{
    if (isExercise(dialogId, exercise))
        write(dialogId, stepColumn(exercise), step);
}

bool DBDialogsWorker::getExerciseComplited(const QString& dialogId, int exercise) const
{
    return isExercise(dialogId, exercise) && read(dialogId, completedColumn(exercise)) > 0;
}

void DBDialogsWorker::setComplited(const QString& dialogId, int exercise)
{
    if (isExercise(dialogId, exercise))
        write(dialogId, completedColumn(exercise), 1);
}

int DBDialogsWorker::getProgressPercentage(const QString& dialogId) const
{
    int percentage = 0;
    for (int exercise = 1; exercise <= ExerciseCount; ++exercise) {
        // The division is whole-number: 100 / 4 is 25, so two completed exercises give 50 and four
        // give exactly 100. A count that does not divide 100 would end below it.
        if (getExerciseComplited(dialogId, exercise))
            percentage += 100 / ExerciseCount;
    }
    return percentage;
}

DateTime DBDialogsWorker::getLastChangeTime(const QString& dialogId) const
{
    return conn.scalar<DateTime>("SELECT lastTryTime FROM DialogsProgress WHERE dialogId=?", dialogId);
}

std::vector<QString> DBDialogsWorker::getAllStartedDialogs() const
{
    return conn.query<QString>("SELECT dialogId FROM DialogsProgress ORDER BY rowid");
}

// A dialog with a row but no step taken qualifies here too, unlike in getBreakExerciseDialogID,
// which asks for a step above 0. Both queries name the four exercises themselves and do not follow
// ExerciseCount.
QString DBDialogsWorker::getUncompletedDialogID() const
{
    return conn.scalar<QString>(
        "SELECT dialogId FROM DialogsProgress "
        "WHERE NOT (ex1Complited AND ex2Complited AND ex3Complited AND ex4Complited) ORDER BY rowid");
}

QString DBDialogsWorker::getBreakExerciseDialogID() const
{
    return conn.scalar<QString>(
        "SELECT dialogId FROM DialogsProgress "
        "WHERE (stepEx1>0 AND NOT ex1Complited) OR (stepEx2>0 AND NOT ex2Complited) "
        "OR (stepEx3>0 AND NOT ex3Complited) OR (stepEx4>0 AND NOT ex4Complited) ORDER BY rowid");
}

int DBDialogsWorker::read(const QString& dialogId, const std::string& column) const
{
    return conn.scalar<int>("SELECT " + column + " FROM DialogsProgress WHERE dialogId=?", dialogId);
}

void DBDialogsWorker::write(const QString& dialogId, const std::string& column, int value)
{
    // UPDATE changes nothing without a row, so the row has to exist first.
    createIfNotExist(dialogId);
    conn.execute("UPDATE DialogsProgress SET " + column + "=?, lastTryTime=? WHERE dialogId=?", value,
                 Utils::localTime(), dialogId);
}
