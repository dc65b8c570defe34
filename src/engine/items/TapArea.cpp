/*
 * Turns a press and release of the left button into a click, with a pressed state that follows the
 * pointer: sliding off clears it, sliding back sets it again.
 */
#include "engine/items/TapArea.h"

TapArea::TapArea()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::mousePressEvent(QMouseEvent*)
{
    setPressed(_interactable);
}

void TapArea::mouseMoveEvent(QMouseEvent* event)
{
    setPressed(_interactable && contains(event->position()));
}

void TapArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the state is cleared. Clearing comes before the signal, so click handlers
    // already find the area released.
    const bool tapped = _pressed && _interactable && contains(event->position());
    setPressed(false);
    if (tapped)
        Q_EMIT clicked();
}

void TapArea::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press has arrived already; accepting this keeps it ours.
}

void TapArea::mouseUngrabEvent()
{
    // The grab may be lost without a release, so the press ends here with no click.
    setPressed(false);
}

void TapArea::wheelEvent(QWheelEvent* event)
{
    // A wheel event left unaccepted goes on to the items beneath.
    event->setAccepted(_blocksWheel);
}

void TapArea::setPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        Q_EMIT pressedChanged();
}
