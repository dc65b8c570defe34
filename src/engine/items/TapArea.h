#pragma once

#include <QQuickItem>

/// `TapArea`: whatever can be tapped. It takes the press even when not interactable, so nothing beneath gets it.
class TapArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    /// For a window's backdrop: the wheel must not scroll what lies beneath either.
    Q_PROPERTY(bool blocksWheel MEMBER _blocksWheel)

public:
    TapArea();

    bool isPressed() const { return _pressed; }

Q_SIGNALS:
    void clicked();
    void interactableChanged();
    void pressedChanged();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void setPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
    bool _blocksWheel = false;
};
