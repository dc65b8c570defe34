#pragma once

#include <optional>
#include <vector>

/// Where the rows of a course's leaderboard go. Positions are of middles, y up from the top of the list.
struct RatingLayout {
    static constexpr double rowPitch = 110;

    /// `places` are in ascending order; `ownPlace` is the learner's, when they are among them.
    RatingLayout(const std::vector<int>& places, std::optional<int> ownPlace);

    std::vector<double> rowY;
    /// Of the heading over the rows near the learner's.
    std::optional<double> headerY;
    /// How many rows stand above that heading.
    int rowsAboveHeader = 0;
    double height = 0;
};
