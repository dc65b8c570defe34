/*
 * Reads a lesson's words and charts the errors of those that are not skipped.
 */
#include "home/results/LessonWordErrorsView.h"

#include "home/charts/ChartScale.h"
#include "storage/DBBehaviour.h"

REGISTER_COMPONENT(LessonWordErrorsView);

Routine LessonWordErrorsView::UpdateInfo()
{
    constexpr int barWidth = 17;

    co_await beginLoad();
    const std::vector<QuestionHistory> words = ww().getWordsForLesson(lesson);
    co_await nextFrame();
    std::vector<int> errors;
    for (const QuestionHistory& word : words) {
        if (!word.wordSkiped)
            errors.push_back(word.errors());
    }
    rowGraph->rowWidth = barWidth;
    // The last argument is the number of skipped words: 10 words with 7 collected error counts
    // give 3.
    co_await rowGraph->show(errors, ChartScale::largest(errors), int(words.size() - errors.size()));
    co_await endLoad();
}
