/*
 * Shows the learned words of the given course beside a fixed total that is written once in
 * `Awake`.
 */
#include "home/map/ChapterProgressInfo.h"

#include "app/base/AppConfig.h"
#include "home/map/CourseLayout.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(ChapterProgressInfo);

void ChapterProgressInfo::Awake()
{
    constexpr int wordsInCourse = Quorvin::AppConfig::LessonsInCourseCount * Quorvin::AppConfig::WordsInLessonCount;
    maxWordCount.setNumber(wordsInCourse);
}

void ChapterProgressInfo::setChapter(int chapterNumber)
{
    const int learned = ww().getCountLearnedQuestionsForCourse(chapterNumber);
    courseNumber.setText(localize("str_map_course_number", chapterNumber));
    currntWordCount.setNumber(learned);
    // The width is worked out from the track's size at this moment, so a track resized later needs
    // another `setChapter`.
    progress.setWidth(CourseLayout::courseBarWidth(learned, back.size()));
}
