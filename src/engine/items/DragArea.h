#pragma once

#include <QQuickItem>

/// `DragArea`: reports drags and the wheel over itself and its children. A press that turns into a drag is taken
/// away from the child, so that it is no tap.
class DragArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QPointF pointer MEMBER _pointer)
    Q_PROPERTY(QPointF wheelDistance MEMBER _wheelDistance)

public:
    DragArea();

Q_SIGNALS:
    void dragBegan();
    void dragged();
    void dragEnded();
    void wheeled();

private:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

    QPointF _pressedAt;
    QPointF _pointer;
    QPointF _wheelDistance;
    bool _dragging = false;
};
