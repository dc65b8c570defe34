#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// Where the lessons of the courses lie on the two maps.
namespace CourseLayout {

/// The room that both maps leave for the chapter overlay.
inline constexpr int topShiftForChapterInfo = 140;
/// The pages of one course on the small map.
inline constexpr int pagesInCourse = 13;

/// The learner's course, brought within those that exist.
int storedCourse();

/// The centre of a big-map button, from the middle of the grid's upper edge.
Vec2 gridPosition(int index, Vec2 buttonSize, bool ratemeShowed);

int courseOfPage(int page);
int firstLessonOnPage(int page);
/// Four, or two on the last page of a course.
std::vector<int> lessonsOnPage(int page);
int pageOfLesson(int lesson);

/// How many lessons lead up to the exam.
int lessonsInExam(int exam);

/// One learned word makes the bar a dot, and the whole course fills the track.
double courseBarWidth(int learnedWords, Vec2 track);

} // namespace CourseLayout
