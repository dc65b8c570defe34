#pragma once

/// The fixed counts of the course structure.
namespace Quorvin::AppConfig {

/// The steps of a lesson, the personal word lists, the halos and the rows of the duel board.
inline constexpr int MagicNumber6 = 6;
inline constexpr int WordsInLessonCount = 10;
inline constexpr int LessonsInCourseCount = 50;

/// The number of course words; 0 until the progress database is open.
int WordsCount();
int CourseCount();
/// The number of lessons.
int ExercisesCount();

/// For the database controller, which counts the words.
void setWordsCount(int count);

} // namespace Quorvin::AppConfig
