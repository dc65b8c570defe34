/*
 * Turns presses and moves, its own or seen on the way to a child, into drag signals. The signals
 * carry no values, so the pointer or wheel distance is stored before each is emitted.
 */
#include "engine/items/DragArea.h"

namespace {

constexpr double dragThreshold = 16;
constexpr double unitsPerWheelStep = 1.2;

} // namespace

DragArea::DragArea()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool DragArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    // The press still reaches the child, which may yet be tapped. A child that keeps its mouse
    // grab is left to handle its own moves.
    if (event->type() == QEvent::MouseButtonPress)
        mousePressEvent(static_cast<QMouseEvent*>(event));
    else if (event->type() == QEvent::MouseMove && !child->keepMouseGrab())
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
    return _dragging && event->type() == QEvent::MouseMove;
}

void DragArea::mousePressEvent(QMouseEvent* event)
{
    // The event may be in a child's coordinates, so the position is taken from the scene.
    _pressedAt = mapFromScene(event->scenePosition());
}

void DragArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = mapFromScene(event->scenePosition());
    if (!_dragging) {
        // Distances add up by axis: 10 across and 6 down make 16, which starts a drag.
        if ((position - _pressedAt).manhattanLength() < dragThreshold)
            return;
        grabMouse();
        _dragging = true;
        // Listeners first see the point of the press, so the distance covered before the threshold
        // is not lost to them.
        _pointer = _pressedAt;
        Q_EMIT dragBegan();
    }
    _pointer = position;
    Q_EMIT dragged();
}

void DragArea::mouseReleaseEvent(QMouseEvent* event)
{
    _pointer = mapFromScene(event->scenePosition());
    mouseUngrabEvent();
}

void DragArea::mouseUngrabEvent()
{
    // A release calls this and losing the grab does too; clearing the flag here lets dragEnded go
    // out once per drag.
    if (std::exchange(_dragging, false))
        Q_EMIT dragEnded();
}

void DragArea::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch reports 120, which becomes 144 units.
    _wheelDistance = QPointF(event->angleDelta()) * unitsPerWheelStep;
    Q_EMIT wheeled();
}
