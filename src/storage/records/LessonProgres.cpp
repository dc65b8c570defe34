/*
 * Maps lesson progress to `LessonProgreses`, creates fresh rows and decides the state of a
 * lesson's repetition. Course lessons and word lists share the table and its key, so their numbers
 * must not overlap. The repetition tests compare the stored start time with the local clock, so
 * their answers change as time passes without any write.
 */
#include "storage/records/LessonProgres.h"

#include "app/base/Utils.h"
#include "storage/orm/Table.h"
#include "storage/records/Level.h"

const orm::Table<LessonProgres>& LessonProgres::table()
{
    static const orm::Table<LessonProgres> table("LessonProgreses",
                                                 {
                                                     {"lessonNumber", &LessonProgres::lessonNumber, orm::Key::Primary},
                                                     {"course", &LessonProgres::course},
                                                     {"partialComplited", &LessonProgres::partialComplited},
                                                     {"complited", &LessonProgres::complited},
                                                     {"repited", &LessonProgres::repited},
                                                     {"time", &LessonProgres::time},
                                                     {"partialComplitedTime", &LessonProgres::partialComplitedTime},
                                                     {"repeateStartTime", &LessonProgres::repeateStartTime},
                                                     {"firstTryTime", &LessonProgres::firstTryTime},
                                                     {"tryed", &LessonProgres::tryed},
                                                     {"starsCount", &LessonProgres::starsCount},
                                                     {"opened", &LessonProgres::opened},
                                                     {"openReason", &LessonProgres::openReason},
                                                 });
    return table;
}

LessonProgres LessonProgres::ofCourseLesson(int lessonNumber)
{
    LessonProgres lesson;
    lesson.lessonNumber = lessonNumber;
    // The course follows from the number, so lesson 51 gets course 2. `opened` stays false here.
    lesson.course = Level::courseForLevel(lessonNumber);
    return lesson;
}

LessonProgres LessonProgres::ofWordList(int lessonNumber)
{
    // `course` keeps its default of 0, a number no course lesson gets, since courses count from 1.
    LessonProgres list;
    list.lessonNumber = lessonNumber;
    list.opened = true;
    return list;
}

bool LessonProgres::awaitsRepetition() const
{
    constexpr int LastYearMeaningUnset = 2000;
    // A start time in the year 2000 or earlier means that no repetition was set. Without this
    // test, such a time would count as long overdue.
    return !repited && complited && repeateStartTime.year() > LastYearMeaningUnset;
}

bool LessonProgres::isRepeate() const
{
    // A start time equal to the current time is already due, and the strict comparison in
    // `isRepeateSchedule` leaves that moment out. For a completed lesson due tomorrow this is
    // false, while `awaitsRepetition` is true.
    return awaitsRepetition() && repeateStartTime <= Utils::localTime();
}

bool LessonProgres::isRepeateSchedule() const
{
    return !repited && partialComplited && repeateStartTime > Utils::localTime();
}
