/*
 * Derives the course structure from one stored word count by integer division, so 1,234 words give
 * 123 lessons and 2 courses.
 */
#include "app/base/AppConfig.h"

#include "engine/scene/Shared.h"

namespace Quorvin::AppConfig {
namespace {

struct Counts : Shared<Counts> {
    int words = 0;
};

} // namespace

int WordsCount()
{
    return Counts::instance().words;
}

int CourseCount()
{
    return ExercisesCount() / LessonsInCourseCount;
}

int ExercisesCount()
{
    return WordsCount() / WordsInLessonCount;
}

void setWordsCount(int count)
{
    Counts::instance().words = count;
}

} // namespace Quorvin::AppConfig
