/*
 * Builds the row bar by bar over several frames, then starts the fill of all bars together in a
 * second loop.
 */
#include "home/charts/RowGraphRedProgress.h"

#include "home/charts/ChartScale.h"
#include "home/charts/RowLineRedProgress.h"

REGISTER_COMPONENT(RowGraphRedProgress);

Routine RowGraphRedProgress::show(std::vector<int> data, int maxV, int blueRowAtEnd)
{
    using ChartScale::ratio;

    co_await nextFrame();
    const int valueCount = int(data.size());
    const int barCount = valueCount + blueRowAtEnd;
    makeRoomFor(barCount);
    // Values 2 and 4 with a `maxV` of 6 average 3, which gives 0.5. The inner `ratio` covers an
    // empty list, the outer one a `maxV` of 0.
    markAverage(ratio(ratio(ChartScale::sum(data), valueCount), maxV));

    std::vector<Ref<RowLineRedProgress>> bars;
    for (int i = 0; i < barCount; ++i) {
        const Ref<RowLineRedProgress> bar = bars.emplace_back(RowLineRedProgress::createRowLine(graphHolder));
        bar->setWidth(rowWidth);
        // The colour must be set before `prepareTwoStepAnim`, which copies it to the progress
        // image.
        if (i >= valueCount)
            bar->setBackColor(WinManager::blueColor);
        bar->prepareTwoStepAnim();
        co_await nextFrame();
    }
    co_await nextFrame();
    for (int i = 0; i < barCount; ++i)
        bars[i]->setProgressTwoStepAnim(i < valueCount ? clamp01(ratio(data[i], maxV)) : 0);
    co_await nextFrame();
}
