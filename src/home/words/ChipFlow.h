#pragma once

#include "engine/ui/Node.h"

/// Places chips left to right in lines. A line is justified when the next one opens, so the last stays ragged.
class ChipFlow {
public:
    explicit ChipFlow(double width) : maxWidth(width) {}

    /// Answers whether the chip opened a new line.
    bool add(const Node& chip);
    int lineCount() const { return lines; }

private:
    static constexpr double sideMargin = 30;
    static constexpr double topMargin = 15;
    static constexpr double spacing = 10;

    void justifyLine() const;

    double maxWidth;
    Vec2 next{sideMargin, -topMargin};
    std::vector<Node> line;
    int lines = 1;
};
