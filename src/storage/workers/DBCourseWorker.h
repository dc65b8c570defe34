#pragma once

#include "storage/records/OpenReason.h"
#include "storage/workers/DBWorker.h"

#include <vector>

/// Which courses are open, and why.
class DBCourseWorker : public DBWorker {
public:
    using DBWorker::DBWorker;

    /// A course that was restored from the server stays as it is.
    void setCourseOpened(int course, OpenReason reason, bool opened = true);
    bool isCourseOpened(int course) const;
    OpenReason courseOpenedReason(int course) const;
    std::vector<int> getOpenedCourses() const;
};
