#pragma once

#include "engine/ui/Node.h"

#include <QQuickWindow>

/// The desktop window behind `Screen`. It belongs to the engine; features never see it.
class PhoneWindow : public QQuickWindow {
    Q_OBJECT

public:
    /// Makes the process's Qt application, which must outlive every window.
    static std::shared_ptr<QObject> createApplication();

    explicit PhoneWindow(QSize pixels);
    ~PhoneWindow() override;
    static PhoneWindow& current();

    Node canvas() const { return Node(_canvas); }
    Node overlay() const { return Node(_overlay); }
    QSize startSize() const { return _startSize; }
    QPointF toWindow(Vec2 position) const;
    bool isTouched() const { return _touched; }
    Vec2 touchPosition() const { return _touchPosition; }
    /// While off, requests to redraw are dropped.
    void setDrawing(bool drawing) { _drawing = drawing; }

Q_SIGNALS:
    void inputArrived();

private:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void notePointer(const QPointerEvent& event);
    void fitStage();

    QSize _startSize;
    QQuickItem* _stage;
    QQuickItem* _canvas;
    QQuickItem* _overlay;
    Vec2 _touchPosition;
    bool _touched = false;
    bool _drawing = true;
};
