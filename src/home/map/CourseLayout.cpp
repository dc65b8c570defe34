/*
 * Converts between lesson numbers, pages and places on the two maps. Lessons and courses count
 * from 1, pages and grid indexes from 0, which explains the steps of one in the formulas.
 */
#include "home/map/CourseLayout.h"

#include "app/base/AppConfig.h"
#include "storage/DBBehaviour.h"
#include "storage/records/Level.h"

#include <numeric>

namespace {

using Quorvin::AppConfig::LessonsInCourseCount;
using Quorvin::AppConfig::WordsInLessonCount;

constexpr int lessonsInGroup = 4;
constexpr int lessonsInLastGroup = LessonsInCourseCount % lessonsInGroup;
constexpr int gridColumns = lessonsInGroup + 1;
constexpr double gridGap = 5;
constexpr int rowsAboveRateMe = 3;
constexpr double rateMeShift = 165;

} // namespace

int CourseLayout::storedCourse()
{
    // The outer `max` wins, so even a course count of 0 gives course 1; `std::clamp` would be
    // undefined with such bounds.
    return std::max(1, std::min(sw().getCourseNumber(), Quorvin::AppConfig::CourseCount()));
}

Vec2 CourseLayout::gridPosition(int index, Vec2 buttonSize, bool ratemeShowed)
{
    constexpr int middleColumn = gridColumns / 2;
    const int row = index / gridColumns;
    const double shift = ratemeShowed && row >= rowsAboveRateMe ? rateMeShift : 0;
    // Index 7 is row 1, column 2, the middle one, so x is 0. With buttons 100 high and no shift, y
    // is -140 - 1.5 * 105 = -297.5.
    return {(buttonSize.x + gridGap) * (index % gridColumns - middleColumn),
            -topShiftForChapterInfo - (row + 0.5) * (buttonSize.y + gridGap) - shift};
}

int CourseLayout::courseOfPage(int page)
{
    return page / pagesInCourse + 1;
}

int CourseLayout::firstLessonOnPage(int page)
{
    // Page 14 is the second page of course 2, so it starts four lessons after that course's first.
    return Level::firstLessonOfCourse(courseOfPage(page)) + lessonsInGroup * (page % pagesInCourse);
}

std::vector<int> CourseLayout::lessonsOnPage(int page)
{
    std::vector<int> lessons((page + 1) % pagesInCourse == 0 ? lessonsInLastGroup : lessonsInGroup);
    std::iota(lessons.begin(), lessons.end(), firstLessonOnPage(page));
    return lessons;
}

int CourseLayout::pageOfLesson(int lesson)
{
    // `%` and `/` run from left to right. In a course of 50 lessons, lesson 50 gives 49 / 4 = 12,
    // the last of 13 pages.
    return pagesInCourse * (Level::courseForLevel(lesson) - 1) + (lesson - 1) % LessonsInCourseCount / lessonsInGroup;
}

int CourseLayout::lessonsInExam(int exam)
{
    // An exam bears the number of the lesson after its group: with 50 lessons to a course, exam 51
    // closes the short group 49 and 50.
    return exam % LessonsInCourseCount == 1 ? lessonsInLastGroup : lessonsInGroup;
}

double CourseLayout::courseBarWidth(int learnedWords, Vec2 track)
{
    // A double, because whole-number division below would give 0 until the course is complete.
    constexpr double wordsInCourse = LessonsInCourseCount * WordsInLessonCount;
    return learnedWords > 0 ? lerp(track.y, track.x, (learnedWords - 1) / (wordsInCourse - 1)) : 0;
}
