/*
 * Loads the error counts of the lessons and shows them as a headline, an average and a chart, or
 * shows a zero and a note when there are none. The work runs between `beginLoad` and `endLoad`,
 * spread over frames.
 */
#include "home/statistics/WordErrorsView.h"

#include "app/base/AppConfig.h"
#include "home/statistics/Summaries.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(WordErrorsView);

void WordErrorsView::Init()
{
    title.setText(localize("str_errors_in_words"));
}

Routine WordErrorsView::UpdateInfo()
{
    constexpr int barWidth = 7;

    co_await beginLoad();
    const std::vector<int> errorsStat = ww().getErrorStats();
    // Kept apart because `summariseErrors` divides by the number of lessons.
    if (errorsStat.empty()) {
        baseResult.setNumber(0);
        rowGraph->node().setActive(false);
        emptyNote.setActive(true);
    } else {
        co_await nextFrame();
        showSummary(summariseErrors(errorsStat), "str_errors_average");
        rowGraph->rowWidth = barWidth;
        co_await rowGraph->show(errorsStat, Quorvin::AppConfig::WordsInLessonCount, 0);
    }
    co_await endLoad();
}
