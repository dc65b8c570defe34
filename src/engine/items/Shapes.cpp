/*
 * Paints boxes, ring gauges and point figures in item coordinates, where y points down. The code
 * counts on starting with neither pen nor brush, as PainterNode arranges before it calls paint,
 * and sets only what a shape needs.
 */
#include "engine/items/Shapes.h"

#include <QPainter>

void BoxItem::paint(QPainter& painter)
{
    const QRectF area = boundingRect();
    // The negated test also turns away a fill that is NaN.
    if (area.isEmpty() || !(_fill > 0))
        return;
    // At width 200 and fill 0.25 only x from 0 to 50 is drawn. The extra unit above and below
    // spares the antialiased edges, and intersecting keeps the clip already set for the frame.
    if (_fill < 1)
        painter.setClipRect(QRectF(0, -1, area.width() * _fill, area.height() + _drop + 2), Qt::IntersectClip);
    const double radius = std::min(_radius, std::min(area.width(), area.height()) / 2);

    // The foot is tall enough for its rounded corners plus the drop. With height 40, radius 10 and
    // drop 4 it is 24 high and spans y 20 to 44.
    if (_drop > 0) {
        // The box covers all of its drop but the foot.
        const double foot = std::min(area.height(), 2 * radius + _drop);
        painter.setBrush(_dropColor);
        painter.drawRoundedRect(QRectF(0, area.height() - foot + _drop, area.width(), foot), radius, radius);
    }
    if (_color.alpha() > 0) {
        painter.setBrush(_color);
        painter.drawRoundedRect(area, radius, radius);
    }
    if (_borderWidth > 0) {
        const double inset = _borderWidth / 2;
        // A pen is centred on its path, so path and radius both shrink by half the width to keep
        // the border's outer edge on the box's own.
        const double innerRadius = std::max(radius - inset, 0.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(_borderColor, _borderWidth));
        painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
    }
}

void RingItem::paint(QPainter& painter)
{
    constexpr int sixteenthsPerTurn = 360 * 16;
    const double inset = _thickness / 2;
    const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(_trackColor, _thickness));
    painter.drawEllipse(circle);
    if (_fill > 0) {
        painter.setPen(QPen(_color, _thickness, Qt::SolidLine, _roundEnds ? Qt::RoundCap : Qt::FlatCap));
        // Arcs start at three o'clock and run counter-clockwise in sixteenths of a degree, so a
        // quarter turn starts at the top and a negative span goes clockwise: fill 0.25 gives
        // -1440.
        painter.drawArc(circle, sixteenthsPerTurn / 4, -qRound(std::min(_fill, 1.0) * sixteenthsPerTurn));
    }
}

void FigureItem::paint(QPainter& painter)
{
    QPolygonF outline;
    // Points count y upwards, hence the flip: in an item of 100 by 50, (0.5, 1) lands at (50, 0).
    for (const QVariant& point : std::as_const(_points))
        outline << QPointF(point.toPointF().x() * width(), (1 - point.toPointF().y()) * height());
    if (_strokeWidth > 0) {
        QPen pen(_strokeColor.isValid() ? _strokeColor : _color, _strokeWidth, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        // Dash lengths are multiples of the pen width. A dash of almost nothing with round caps
        // shows as a dot.
        if (_dotted)
            pen.setDashPattern({0.01, 3});
        painter.setPen(pen);
    }
    if (_closed) {
        painter.setBrush(_color);
        painter.drawPolygon(outline);
    } else {
        painter.drawPolyline(outline);
    }
}
