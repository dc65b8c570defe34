/*
 * Gives template items typed handles. The handles add no state of their own: reads, writes and
 * calls go by name to the item behind the `Node`, which is why setters can be const. Event methods
 * pass their owner on to `on` along with the action. Points read from an item have y down and go
 * through `yUp` before callers see them.
 */
#include "engine/ui/Controls.h"

#include "engine/items/LabelItem.h"

namespace {

// Negates y, so (3, 5) becomes (3, -5).
Vec2 yUp(const QVariant& point)
{
    return {point.toPointF().x(), -point.toPointF().y()};
}

} // namespace

Color Image::color() const
{
    const auto value = get("color").value<QColor>();
    // A property that is absent or holds no colour gives an invalid `QColor`, hence white.
    return value.isValid() ? Color{value.redF(), value.greenF(), value.blueF(), value.alphaF()} : Color::white();
}

void Image::setColor(Color color) const
{
    setColor("color", color);
}

void Image::setColor(const char* property, Color color) const
{
    const auto channel = [](double value) { return float(clamp01(value)); };
    set(property, QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
}

// A share computed as 0/0 is NaN and is set as 0; 1.5 is set as 1.
void Image::setFill(double share) const
{
    set("fill", std::isnan(share) ? 0 : clamp01(share));
}

void Image::setPoints(const std::vector<Vec2>& points) const
{
    QVariantList list;
    for (const Vec2 point : points)
        list << QPointF(point.x, point.y);
    set("points", list);
}

QString Label::plainText() const
{
    const auto* label = qobject_cast<LabelItem*>(item());
    // An item that isn't a `LabelItem` can't strip its tags, so they stay in the result.
    return label ? label->plainText() : text();
}

void Label::setText(const Text& text) const
{
    set("markup", text.isRich);
    set("text", text.value);
}

std::vector<Label::Area> Label::characterAreas(int start, int length) const
{
    std::vector<Area> areas;
    if (auto* label = qobject_cast<LabelItem*>(item())) {
        // Only the position is flipped, while the size stays positive: a 50 by 12 area at (10, 20)
        // gives position (10, -20) and size (50, 12).
        for (const QRectF& area : label->characterAreas(start, length))
            areas.push_back({yUp(area.topLeft()), {area.width(), area.height()}});
    }
    return areas;
}

void InputField::onChanged(const Owner* owner, std::function<void()> action) const
{
    on("inputChanged", owner, std::move(action));
}

void InputField::onSubmit(const Owner* owner, std::function<void()> action) const
{
    on("submitted", owner, std::move(action));
}

void InputField::onFocusChanged(const Owner* owner, std::function<void()> action) const
{
    // The action isn't told which way the focus went; it can ask `isFocused`.
    on("editingChanged", owner, std::move(action));
}

Node ScrollView::content() const
{
    return Node(get("contentItem").value<QQuickItem*>());
}

void ScrollView::setScrollOffset(double offset) const
{
    // A flick still running could carry the content away from the new offset. With content 800
    // high in a view of 500, an offset of 900 then becomes 300; for content shorter than the view,
    // the inner `max` keeps the upper bound at 0, as `std::clamp` needs it no lower than the
    // other.
    call("cancelFlick");
    set("contentY", std::clamp(offset, 0.0, std::max(0.0, contentHeight() - height())));
}

void ScrollView::scrollToEnd() const
{
    // Content added just now counts towards the height only once it is laid out. The full height
    // is more than enough, since `setScrollOffset` cuts it back.
    layOutNow();
    setScrollOffset(contentHeight());
}

void ScrollView::onScrolled(const Owner* owner, std::function<void()> action) const
{
    on("contentYChanged", owner, std::move(action));
}

void DragHandle::onDrag(const Owner* owner, Handler begin, Handler move, Handler end) const
{
    const auto relay = [&](const char* signal, Handler handler) {
        // The handle is copied because the action outlives this call, and the pointer is read when
        // the signal fires.
        on(signal, owner, [area = *this, handler = std::move(handler)] { handler(yUp(area.get("pointer"))); });
    };
    relay("dragBegan", std::move(begin));
    relay("dragged", std::move(move));
    relay("dragEnded", std::move(end));
}

void DragHandle::onWheel(const Owner* owner, Handler action) const
{
    on("wheeled", owner, [area = *this, action = std::move(action)] { action(yUp(area.get("wheelDistance"))); });
}
