/*
 * Lays out a lesson's words as chips and adds progress to those that are not skipped.
 */
#include "home/results/LessonHardesWordsView.h"

#include "home/words/WordFillerButton.h"
#include "storage/DBBehaviour.h"

REGISTER_COMPONENT(LessonHardesWordsView);

void LessonHardesWordsView::Init(int lessonNumber)
{
    // UpdateInfo reads this, so Init has to come before the load.
    lesson = lessonNumber;
    tapToAddInSpec.setActive(!DBSpecLessonWorker::isSpecLesson(lesson));
}

Routine LessonHardesWordsView::UpdateInfo()
{
    constexpr int lineCount = 3;

    co_await beginLoad();
    WordFillerButton::List chips;
    co_await WordFillerButton::createWords(chips, ww().getWordsForLessonSorted(lesson), wordsHolder,
                                           WordFillerButton::defaultSort, lineCount, WordStatPlace::Statistic);
    for (int i = 0; i < int(chips.size()); ++i) {
        if (ww().isWordSkiped(chips[i]->questionId))
            continue;
        chips[i]->setBackgroundColor(Color::white());
        // The index counts skipped chips too: if the second of four is skipped, the others get 0,
        // 2 and 3.
        chips[i]->showWordProgress(i);
    }
    co_await endLoad();
}
