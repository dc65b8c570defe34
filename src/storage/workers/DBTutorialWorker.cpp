/*
 * Reads and writes the step reached in a tutorial series; a write may replace a higher step with a
 * lower one.
 */
#include "storage/workers/DBTutorialWorker.h"

#include "storage/orm/Connection.h"
#include "storage/records/TutorialProgress.h"

int DBTutorialWorker::getStep(TutorialSiries type) const
{
    return conn.scalar<int>("SELECT step FROM TutorialProgress WHERE type=?", type);
}

void DBTutorialWorker::setStep(TutorialSiries type, int step)
{
    conn.insert(TutorialProgress{.type = type, .step = step}, orm::OnConflict::Replace);
}
