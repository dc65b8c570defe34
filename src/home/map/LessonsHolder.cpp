/*
 * Searches the page's buttons for a lesson by its number.
 */
#include "home/map/LessonsHolder.h"

REGISTER_COMPONENT(LessonsHolder);

Ref<IMapButton> LessonsHolder::findLesson(int lesson) const
{
    // Exams have level numbers too, so without the `isExam` test an exam could be returned for a
    // lesson.
    const auto found = std::ranges::find_if(
        btns, [lesson](const Ref<IMapButton>& button) { return !button->isExam && button->levelNumber == lesson; });
    return found == btns.end() ? nullptr : *found;
}
