#pragma once

#include "engine/ui/Controls.h"

/// The path beside the step buttons: three circles joined by dots.
class LessonLeftPanel : public Component {
public:
    /// The heights of the circles, from the panel's top edge (y up). The panel is not seen before it has them.
    void setPositions(double c1y, double c2y, double c3y);

private:
    static void connect(const Node& points, double fromY, double toY);

    Node circle1{this, "circle1"};
    Node circle2{this, "circle2"};
    Node circle3{this, "circle3"};
    Node points12{this, "points12"};
    Node points23{this, "points23"};
};
