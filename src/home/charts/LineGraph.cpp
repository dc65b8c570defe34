/*
 * Draws a month's values as joined `LineElement` segments with a filled area below, or shows the
 * no-data node instead of the scale.
 */
#include "home/charts/LineGraph.h"

#include "home/charts/ChartScale.h"
#include "home/charts/LineElement.h"

REGISTER_COMPONENT(LineGraph);

Routine LineGraph::show(std::vector<int> data)
{
    co_await nextFrame();
    const int maximum = ChartScale::largest(data);
    // An empty list and one without a value above 0 both count as no data, so the minimum below is
    // never taken of an empty list.
    const bool hasData = maximum > 0;
    haveNotData.setActive(!hasData);
    for (const Node& scalePart : std::initializer_list<Node>{leftLine, rightLine, minValueLabel, maxValueLabel})
        scalePart.setActive(hasData);

    if (hasData) {
        const int minimum = std::ranges::min(data);
        minValueLabel.setNumber(minimum);
        maxValueLabel.setNumber(maximum);
        rightLine.setHeight(graphHolder.height() + leftLine.height());
        drawLine(data, minimum, maximum);
        co_await nextFrame();
    }
    co_await nextFrame();
}

void LineGraph::drawLine(const std::vector<int>& data, int minimum, int maximum)
{
    constexpr double daysAcross = 30;

    std::vector<Vec2> shares{{0, 0}};
    for (size_t day = 1; day < data.size(); ++day) {
        // With values from 10 to 30, a 20 on day 1 lies at 1/30 of the width and half the height.
        // If all values are equal, `ratio` gives 0 and the line runs along the bottom.
        shares.push_back({double(day) / daysAcross, ChartScale::ratio(data[day] - minimum, maximum - minimum)});
        LineElement::createLine(graphHolder)
            ->SetPoints(shares[day - 1] * graphHolder.size(), shares[day] * graphHolder.size());
    }
    // Drops from the last value to the baseline, which bounds the area on the right.
    shares.push_back({shares.back().x, 0});
    area.setPoints(shares);
}
