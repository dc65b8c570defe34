#pragma once

#include "storage/orm/TableFwd.h"
#include "storage/records/OpenReason.h"

/// Whether a course is open, and why.
struct CourseOpenedInfo {
    int number = 0;
    bool opened = false;
    OpenReason reason = OpenReason::none;

    bool operator==(const CourseOpenedInfo&) const = default;
    static const orm::Table<CourseOpenedInfo>& table();
};
