/*
 * Moves the circles to the given heights, keeping their x, and stretches the dots between them.
 */
#include "learning/lesson/LessonLeftPanel.h"

REGISTER_COMPONENT(LessonLeftPanel);

void LessonLeftPanel::setPositions(double c1y, double c2y, double c3y)
{
    for (const auto& [circle, y] : {std::pair(circle1, c1y), {circle2, c2y}, {circle3, c3y}})
        circle.setAnchoredPosition({circle.anchoredPosition().x, y});
    connect(points12, c1y, c2y);
    connect(points23, c2y, c3y);
    node().setOpacity(1);
}

void LessonLeftPanel::connect(const Node& points, double fromY, double toY)
{
    points.setAnchoredPosition({points.anchoredPosition().x, fromY});
    // The first height must be the upper one: from -40 to -240 the dots are 200 high.
    points.setHeight(fromY - toY);
}
