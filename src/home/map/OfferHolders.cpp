/*
 * Sizes and places the slot for the rating question on both maps, collapsing it once the question
 * has been clicked.
 */
#include "home/map/OfferHolders.h"

#include "home/map/buttons/IMapButton.h"
#include "storage/DBBehaviour.h"

REGISTER_COMPONENT(OfferHolderMap);
REGISTER_COMPONENT(OfferHolderSmallMap);

void OfferHolderMap::updateLayout() const
{
    constexpr double height = 160;
    constexpr int rowsAbove = 3;
    constexpr int columns = 5;
    constexpr double gapsBetweenColumns = 20;
    node().setSize({columns * IMapButton::size() + gapsBetweenColumns, sw().getRateMeClicked() ? 0 : height});
    // With cells of 136 the slot is 700 wide and sits at -3 * 136 - 160 = -568.
    node().setAnchoredPosition({0, -rowsAbove * IMapButton::size() - height});
}

void OfferHolderSmallMap::updateLayout(double topShift, const Node& gap) const
{
    gap.setActive(!sw().getRateMeClicked());
    // The layout must run now, or the height and position read below would predate the gap's
    // change.
    gap.parent().layOutNow();
    node().setHeight(gap.height());
    node().setAnchoredPosition({0, gap.anchoredPosition().y - topShift});
}
