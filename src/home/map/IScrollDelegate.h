#pragma once

/// What the pager tells a map about the stages of a page change. Pages count from 0.
class IScrollDelegate {
public:
    virtual ~IScrollDelegate() = default;

    /// A drag has started towards the page.
    virtual void preparePageToActive(int page) = 0;
    /// The page is chosen, and the strip starts sliding to it.
    virtual void setPageWillBeActive(int page) = 0;
    /// The strip rests on the page.
    virtual void setPageActive(int page) = 0;
    /// The strip is this far from the page it last rested on.
    virtual void setPageShift(double shift) = 0;
};
