/*
 * Draws a segment by stretching and turning one template node.
 */
#include "home/charts/LineElement.h"

#include "engine/ui/Templates.h"

#include <QtMath>

REGISTER_COMPONENT(LineElement);

Ref<LineElement> LineElement::createLine(const Node& holder)
{
    return Templates::instantiate<LineElement>("Prefabs/elements/LineElement", holder);
}

void LineElement::SetPoints(Vec2 p1, Vec2 p2) const
{
    const Vec2 span = p2 - p1;
    node().setAnchoredPosition(p1);
    node().setWidth(span.length());
    // From (0, 0) to (30, 40) the node becomes 50 long and is turned by about -53 degrees.
    node().setRotation(-qRadiansToDegrees(std::atan2(span.y, span.x)));
}
