// The one place where anchors, pivots and "y up" meet Qt's upper-left coordinates.

#include "engine/ui/Node.h"

#include "engine/ui/Attachments.h"

namespace {

Vec2 toVec(QPointF point)
{
    return {point.x(), point.y()};
}

/// An item's rectangle and anchors, measured from the lower left corner of its parent.
struct Frame {
    // An empty handle leaves `item` null, which apply() tests before it writes.
    explicit Frame(const Node& node) : item(node.item())
    {
        if (!item)
            return;
        const Place& place = Place::of(item);
        parentSize = node.parent().size();
        size = node.size();
        // Qt measures y down to the top edge, this up to the bottom edge. In a parent 1280 high,
        // an item 50 high at y 100 has its corner at 1280 - 100 - 50 = 1130.
        corner = {item->x(), parentSize.y - item->y() - size.y};
        lowerAnchor = toVec(place.anchorMin) * parentSize;
        upperAnchor = toVec(place.anchorMax) * parentSize;
        pivot = toVec(place.pivot);
    }

    Vec2 span() const { return upperAnchor - lowerAnchor; }
    // The point between the anchors that matches the pivot. With anchors at 0 and 1 across a
    // parent 720 wide and a pivot of 0.5, it lies at 360.
    Vec2 reference() const { return lowerAnchor + span() * pivot; }
    Vec2 pivotPoint() const { return corner + size * pivot; }

    /// Writes only what changes, so that the template's bindings on the rest stay in force.
    void apply(Vec2 newCorner, Vec2 newSize) const
    {
        // A NaN or an infinity in either vector makes the sum non-finite, and then nothing is
        // written.
        if (!item || !std::isfinite(newCorner.length() + newSize.length()))
            return;
        // The tolerance keeps rounding in the conversions from counting as a change, which would
        // drop a binding for nothing.
        const auto differs = [](double a, double b) { return std::abs(a - b) > 1e-6; };
        const double y = parentSize.y - newCorner.y - newSize.y;
        // Decided before the size is written. A binding that follows the size could move the item
        // in between, and that would then look like a change to write.
        const bool movesX = differs(newCorner.x, item->x());
        const bool movesY = differs(y, item->y());
        if (differs(newSize.x, size.x))
            item->setWidth(newSize.x);
        if (differs(newSize.y, size.y))
            item->setHeight(newSize.y);
        if (movesX)
            item->setX(newCorner.x);
        if (movesY)
            item->setY(y);
    }

    QQuickItem* item;
    Vec2 parentSize, size, corner, lowerAnchor, upperAnchor, pivot;
};

/// The ancestor that lies directly in the window.
QQuickItem* canvasOf(QQuickItem* item)
{
    // Stops one level below the root. In a PhoneWindow that is the stage, so positions measured
    // against it do not contain the stage's scale.
    while (item->parentItem() && item->parentItem()->parentItem())
        item = item->parentItem();
    return item;
}

} // namespace

void Node::setAnchors(Vec2 min, Vec2 max) const
{
    if (_item) {
        Place::of(_item).anchorMin = {min.x, min.y};
        Place::of(_item).anchorMax = {max.x, max.y};
    }
}

void Node::setPivot(Vec2 pivot) const
{
    if (_item)
        Place::of(_item).pivot = {pivot.x, pivot.y};
}

Vec2 Node::anchoredPosition() const
{
    const Frame frame(*this);
    return frame.pivotPoint() - frame.reference();
}

void Node::setAnchoredPosition(Vec2 position) const
{
    const Frame frame(*this);
    // Solves anchoredPosition() for the corner. The size is passed on as it is, so width and
    // height are not written.
    frame.apply(frame.reference() + position - frame.size * frame.pivot, frame.size);
}

void Node::setSizeDelta(Vec2 delta) const
{
    // With anchors that span a parent 720 wide, a delta of -40 gives a width of 680.
    setSize(Frame(*this).span() + delta);
}

Vec2 Node::offsetMin() const
{
    const Frame frame(*this);
    return frame.corner - frame.lowerAnchor;
}

void Node::setOffsetMin(Vec2 offset) const
{
    const Frame frame(*this);
    const Vec2 corner = frame.lowerAnchor + offset;
    // The upper right corner stays where it is, so the size takes up the difference.
    // setOffsetMax() does the reverse and holds the lower left corner.
    frame.apply(corner, frame.corner + frame.size - corner);
}

Vec2 Node::offsetMax() const
{
    const Frame frame(*this);
    return frame.corner + frame.size - frame.upperAnchor;
}

void Node::setOffsetMax(Vec2 offset) const
{
    const Frame frame(*this);
    frame.apply(frame.corner, frame.upperAnchor + offset - frame.corner);
}

Vec2 Node::size() const
{
    return _item ? Vec2{item()->width(), item()->height()} : Vec2();
}

void Node::setSize(Vec2 size) const
{
    const Frame frame(*this);
    // The pivot point stays and the corner moves. An item 100 wide at x 200 with pivot 0.5 has its
    // pivot at 250; at a width of 160 the corner goes to 250 - 80 = 170.
    frame.apply(frame.pivotPoint() - size * frame.pivot, size);
}

void Node::setWidth(double width) const
{
    setSize({width, height()});
}

void Node::setHeight(double height) const
{
    setSize({width(), height});
}

Vec2 Node::worldPosition() const
{
    if (!_item)
        return {};
    const QQuickItem* canvas = canvasOf(item());
    const QPointF centre = item()->mapToItem(canvas, {width() / 2, height() / 2});
    return {centre.x(), canvas->height() - centre.y()};
}

void Node::setWorldPosition(Vec2 centre) const
{
    if (!parent())
        return;
    const QQuickItem* canvas = canvasOf(item());
    // The point is mapped into the parent's coordinates, because x and y are relative to the
    // parent, whose own ancestors may be moved or scaled.
    const QPointF local = parent().item()->mapFromItem(canvas, {centre.x, canvas->height() - centre.y});
    item()->setX(local.x() - width() / 2);
    item()->setY(local.y() - height() / 2);
}
