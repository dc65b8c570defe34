#pragma once

#include "engine/ui/Controls.h"

/// A line through one value a day, from the smallest at the bottom to the largest at the top. A month fills the width.
class LineGraph : public Component {
public:
    Routine show(std::vector<int> data);

private:
    void drawLine(const std::vector<int>& data, int minimum, int maximum);

    Node leftLine{this, "leftLine"};
    Node rightLine{this, "rightLine"};
    Label minValueLabel{this, "minValue"};
    Label maxValueLabel{this, "maxValue"};
    Node haveNotData{this, "haveNotData"};
    Node graphHolder{this, "graphHolder"};
    Image area{this, "area"};
};
