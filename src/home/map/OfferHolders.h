#pragma once

#include "engine/scene/Component.h"

/// The big map's slot for the question about the app, under the third row of the grid.
class OfferHolderMap : public Component {
public:
    void updateLayout() const;
};

/// The small map's slot for that question. It stays in place, over a gap that each page leaves for it.
class OfferHolderSmallMap : public Component {
public:
    void updateLayout(double topShift, const Node& gap) const;
};
