/*
 * Creates a plain bar from its template and picks its shape whenever the width is set.
 */
#include "home/charts/RowLine.h"

#include "engine/ui/Templates.h"
#include "home/charts/BarChart.h"

REGISTER_COMPONENT(RowLine);

Ref<RowLine> RowLine::createRowLine(const Node& holder)
{
    return Templates::instantiate<RowLine>("Prefabs/elements/RowLine", holder);
}

void RowLine::setWidth(int width) const
{
    node().setWidth(width);
    shapeBar(backImg, width);
}
