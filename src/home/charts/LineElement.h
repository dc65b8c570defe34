#pragma once

#include "engine/scene/Component.h"

/// One segment of a `LineGraph`.
class LineElement : public Component {
public:
    static Ref<LineElement> createLine(const Node& holder);
    /// From left to right, measured from the holder's lower left corner.
    void SetPoints(Vec2 p1, Vec2 p2) const;
};
