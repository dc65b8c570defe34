/*
 * A bar whose chart creates it under a holder and then sets its width and height.
 */
#pragma once

#include "engine/ui/Controls.h"

/// One bar of a `RowGraph`.
class RowLine : public Component {
public:
    static Ref<RowLine> createRowLine(const Node& holder);
    void setHeight(double h) const { node().setHeight(h); }
    void setWidth(int width) const;

private:
    // Drawn on the bar's own node, so resizing the node resizes the picture.
    Image backImg{node()};
};
