/*
 * Ties each course number to its open state and the reason for it, one row per course in
 * `CourseOpenedInfos`. The static mapping lives until the program ends, so callers may keep the
 * reference.
 */
#include "storage/records/CourseOpenedInfo.h"

#include "storage/orm/Table.h"

const orm::Table<CourseOpenedInfo>& CourseOpenedInfo::table()
{
    static const orm::Table<CourseOpenedInfo> table("CourseOpenedInfos",
                                                    {
                                                        {"number", &CourseOpenedInfo::number, orm::Key::Primary},
                                                        {"opened", &CourseOpenedInfo::opened},
                                                        {"reason", &CourseOpenedInfo::reason},
                                                    });
    return table;
}
