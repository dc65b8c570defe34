#pragma once

#include "engine/ui/Controls.h"

/// What the two bar charts share: a row of bars, and a line at the height of their average.
class BarChart : public Component {
public:
    /// The template's, unless the view sets another before `show`.
    int rowWidth = node().get("rowWidth").toInt();

protected:
    void makeRoomFor(int barCount) const;
    /// `share` of the chart's height.
    void markAverage(double share) const;

    Node graphHolder{this, "graphHolder"};

private:
    Node averageLine{this, "averageLine"};
};

/// Narrow bars are pills; the others keep the template's shape.
void shapeBar(const Image& bar, int width);
