/*
 * Walks the places once from the top, dropping one pitch per row, and opens a gap for the second
 * heading at the first place near the learner's.
 */
#include "duels/rating/RatingLayout.h"

#include "app/base/ConfigManager.h"

namespace {

constexpr double topHeaderRoom = 60;
constexpr double nearHeaderRoom = 90;
constexpr double nearHeaderDrop = 0.7 * RatingLayout::rowPitch + 30;
/// With the learner on top there is no top heading, and theirs moves up by this much.
constexpr double leaderHeaderLift = 80;
constexpr double spareHeight = 250;

} // namespace

RatingLayout::RatingLayout(const std::vector<int>& places, std::optional<int> ownPlace)
{
    const auto isNear = [ownPlace](double place) {
        return ownPlace && std::abs(place - *ownPlace) <= ConfigManager::countAroundUsersInPVPRaiting();
    };
    const bool learnerOnTop = !places.empty() && places.front() == ownPlace;
    double top = 0;
    for (const int place : places) {
        // With a range of 2, places 1, 2, 3, 7, 8, 9 and the learner at 9, the heading lands at
        // -437 and the row of place 7 at -535.
        if (!headerY && isNear(place))
            headerY = top - nearHeaderDrop + (learnerOnTop ? leaderHeaderLift : 0);
        if (!headerY)
            ++rowsAboveHeader;
        rowY.push_back(top - rowPitch / 2 - (learnerOnTop ? 0 : topHeaderRoom) - (headerY ? nearHeaderRoom : 0));
        top -= rowPitch;
    }
    height = -top + (headerY ? rowPitch : 0) + spareHeight;
}
