/*
 * Stores courses with an opened flag and the reason for it; setCourseOpened reads the stored
 * reason before it writes, so courseOpenedReason decides whether a write happens at all.
 */
#include "storage/workers/DBCourseWorker.h"

#include "storage/orm/Connection.h"
#include "storage/records/CourseOpenedInfo.h"

void DBCourseWorker::setCourseOpened(int course, OpenReason reason, bool opened)
{
    // Replace swaps the whole row, so flag and reason change together.
    if (courseOpenedReason(course) != OpenReason::fromServer)
        conn.insert(CourseOpenedInfo{.number = course, .opened = opened, .reason = reason}, orm::OnConflict::Replace);
}

bool DBCourseWorker::isCourseOpened(int course) const
{
    return conn.scalar<bool>("SELECT opened FROM CourseOpenedInfos WHERE number=?", course);
}

OpenReason DBCourseWorker::courseOpenedReason(int course) const
{
    return conn.scalar<OpenReason>("SELECT reason FROM CourseOpenedInfos WHERE number=?", course);
}

std::vector<int> DBCourseWorker::getOpenedCourses() const
{
    return conn.query<int>("SELECT number FROM CourseOpenedInfos WHERE opened=1");
}
