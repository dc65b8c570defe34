/*
 * Maps exam progress to `ExamInfos`, one row per exam. The key is the number of the lesson after
 * the exam, so the exam on lessons 1 to 4 is stored under 5.
 */
#include "storage/records/ExamInfo.h"

#include "storage/orm/Table.h"

const orm::Table<ExamInfo>& ExamInfo::table()
{
    static const orm::Table<ExamInfo> table("ExamInfos", {
                                                             {"number", &ExamInfo::number, orm::Key::Primary},
                                                             {"active", &ExamInfo::active},
                                                             {"complited", &ExamInfo::complited},
                                                             {"starsCount", &ExamInfo::starsCount},
                                                         });
    return table;
}
