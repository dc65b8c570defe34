/*
 * Maps the lesson configuration to `LevelEngTable` and holds the arithmetic that links lessons,
 * courses and exams. Lessons are numbered from 1 without a gap across courses, and the other rules
 * build on the first and last lesson of a course.
 */
#include "storage/records/Level.h"

#include "app/base/AppConfig.h"
#include "storage/orm/Table.h"

namespace {

constexpr int LessonsPerCourse = Quorvin::AppConfig::LessonsInCourseCount;
// Fifty lessons do not divide evenly by 4, so a course has twelve full groups and a last one of
// two lessons.
constexpr int LessonsPerExam = 4;

} // namespace

const orm::Table<Level>& Level::table()
{
    static const orm::Table<Level> table("LevelEngTable", {
                                                              {"stage_number", &Level::stage_number, orm::Key::Primary},
                                                              {"answers_number", &Level::answers_number},
                                                              {"level_bonus", &Level::level_bonus},
                                                              {"words_count", &Level::words_count},
                                                          });
    return table;
}

int Level::courseForLevel(int lessonNumber)
{
    // Subtracting 1 first keeps the last lesson in its own course: 50 gives 1 and 51 gives 2.
    return (lessonNumber - 1) / LessonsPerCourse + 1;
}

int Level::firstLessonOfCourse(int course)
{
    return lastLessonOfCourse(course - 1) + 1;
}

int Level::lastLessonOfCourse(int course)
{
    return course * LessonsPerCourse;
}

std::vector<int> Level::examsOfCourse(int course)
{
    std::vector<int> exams;
    // The strict bound leaves the course's end to the line after the loop, so that exam is never
    // listed twice. Course 1 gives 5, 9 and so on to 49, then 51.
    for (int covered = LessonsPerExam; covered < LessonsPerCourse; covered += LessonsPerExam)
        exams.push_back(firstLessonOfCourse(course) + covered);
    exams.push_back(lastLessonOfCourse(course) + 1);
    return exams;
}

int Level::course() const
{
    return courseForLevel(stage_number);
}

int Level::numberInCourse() const
{
    return stage_number % LessonsPerCourse;
}

bool Level::lastLevelInCourse() const
{
    return numberInCourse() == 0;
}

bool Level::firstLevelInCourse() const
{
    return numberInCourse() == 1;
}

bool Level::isBeforeExam() const
{
    // The last lesson of a course has number 0 and so passes too, although its group is shorter.
    return numberInCourse() % LessonsPerExam == 0;
}

int Level::exumNumber() const
{
    const int firstLesson = firstLessonOfCourse(course());
    // Lesson 4 is in group 1 and gets exam 5. Lesson 49 is in group 13, where 52 is capped to 50,
    // giving exam 51.
    const int groupsCovered = (stage_number - firstLesson) / LessonsPerExam + 1;
    // The last group of a course is cut short by the course's end.
    return firstLesson + std::min(groupsCovered * LessonsPerExam, LessonsPerCourse);
}
