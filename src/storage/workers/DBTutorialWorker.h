#pragma once

#include "storage/records/TutorialSiries.h"
#include "storage/workers/DBWorker.h"

/// The step reached in each series of the tutorial.
class DBTutorialWorker : public DBWorker {
public:
    using DBWorker::DBWorker;

    /// 0 for a series that was never shown.
    int getStep(TutorialSiries type) const;
    void setStep(TutorialSiries type, int step);
};
