/*
 * Tracks where the next chip goes and which chips share the open line, so that a full line can be
 * spread out when it closes.
 */
#include "home/words/ChipFlow.h"

bool ChipFlow::add(const Node& chip)
{
    // An empty line takes a chip of any width, so an overwide one still gets a place.
    const bool opensLine = !line.empty() && next.x + chip.width() > maxWidth - 2 * sideMargin;
    if (opensLine) {
        justifyLine();
        line.clear();
        next = {sideMargin, next.y - chip.height() - spacing};
        ++lines;
    }
    chip.setAnchoredPosition(next);
    line.push_back(chip);
    next.x += chip.width() + spacing;
    return opensLine;
}

void ChipFlow::justifyLine() const
{
    // With 30 to spare, three chips move by 0, 15 and 30. A lone chip skips the loop, and with it
    // a division by zero.
    const double spare = maxWidth - sideMargin - next.x;
    for (size_t i = 1; i < line.size(); ++i)
        line[i].setAnchoredPosition(line[i].anchoredPosition() + Vec2{spare * double(i) / double(line.size() - 1), 0});
}
