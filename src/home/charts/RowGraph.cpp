/*
 * Sets the gap and average line for the whole list first, then adds a bar for each value, scaled
 * to the largest.
 */
#include "home/charts/RowGraph.h"

#include "home/charts/ChartScale.h"
#include "home/charts/RowLine.h"

REGISTER_COMPONENT(RowGraph);

Routine RowGraph::show(std::vector<int> data)
{
    constexpr double lowestBar = 10;

    co_await nextFrame();
    const int count = int(data.size());
    const int maximum = ChartScale::largest(data);
    // Whole-number division: 3 and 4 average 3, so the line stands at 3/4 of the height. An empty
    // list skips the division.
    const int average = count > 0 ? ChartScale::sum(data) / count : 0;
    makeRoomFor(count);
    markAverage(ChartScale::ratio(average, maximum));
    for (const int value : data) {
        const Ref<RowLine> bar = RowLine::createRowLine(graphHolder);
        bar->setWidth(rowWidth);
        // A zero still gets a bar 10 high, so its place in the row stays visible.
        bar->setHeight(std::max(graphHolder.height() * ChartScale::ratio(value, maximum), lowestBar));
        co_await nextFrame();
    }
    co_await nextFrame();
}
