/*
 * Fixes six courses and derives the other sizes from the app's own lesson constants, so the
 * builder follows a change made there.
 */
#pragma once

#include "app/base/AppConfig.h"

/// The size of the shipped curriculum.
namespace content {

inline constexpr int CourseCount = 6;
inline constexpr int LessonsPerCourse = Quorvin::AppConfig::LessonsInCourseCount;
inline constexpr int WordsPerLesson = Quorvin::AppConfig::WordsInLessonCount;
inline constexpr int LessonCount = CourseCount * LessonsPerCourse;
inline constexpr int WordsPerCourse = LessonsPerCourse * WordsPerLesson;

} // namespace content
