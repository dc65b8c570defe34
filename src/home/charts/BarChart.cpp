/*
 * Spaces the bars and places the average line, using the fractions that `ChartScale` works out.
 */
#include "home/charts/BarChart.h"

#include "home/charts/ChartScale.h"

void BarChart::makeRoomFor(int barCount) const
{
    graphHolder.set("spacing", ChartScale::barGap(graphHolder.width(), rowWidth, barCount));
}

void BarChart::markAverage(double share) const
{
    // A share of 0.25 in a chart 200 high puts the line at 50; a share of 0 hides it.
    averageLine.setAnchoredPosition({averageLine.anchoredPosition().x, graphHolder.height() * share});
    averageLine.setActive(share > 0);
}

void shapeBar(const Image& bar, int width)
{
    constexpr int narrowestPill = 11;
    constexpr int widestPill = 21;
    if (width >= narrowestPill && width <= widestPill)
        bar.setSprite("circle15");
}
