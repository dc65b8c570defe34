#pragma once

#include "duels/model/ChallengesInfo.h"
#include "engine/core/Geometry.h"

/// Where the hexagons lie. The board's columns are the screen's rows.
namespace BoardLayout {

/// From one cell to the next, across and up.
inline constexpr Vec2 pitch{115, 100};
inline constexpr double stagger = 29;

/// From the board's centre. Player 2 sees the board mirrored, so that each has their own half at the bottom.
inline Vec2 cellCentre(int i, int j, bool isFirstPlayer)
{
    const double x = (i - (ChallengesInfo::rows - 1) / 2.0) * pitch.x + (j % 2 != 0 ? -stagger : stagger);
    const double y = (j - (ChallengesInfo::columns - 1) / 2.0) * pitch.y;
    return {x, isFirstPlayer ? y : -y};
}

/// The factor by which the board grows to fill an area.
inline double zoomToFit(Vec2 area)
{
    // The tips of the outer hexagons reach a sixth of a row beyond it.
    const Vec2 whole{ChallengesInfo::rows * pitch.x + 2 * stagger, (ChallengesInfo::columns + 1 / 3.0) * pitch.y};
    return std::min(area.x / whole.x, area.y / whole.y);
}

} // namespace BoardLayout
