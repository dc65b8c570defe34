#pragma once

#include <QQuickItem>

class QPainter;

/// An item that paints into the frame: smooth at any canvas scale. While only its place changes, it copies a picture of
/// what it painted.
class PainterItem : public QQuickItem {
    Q_OBJECT

public:
    explicit PainterItem(QQuickItem* parent = nullptr);

    virtual void paint(QPainter& painter) = 0;
    /// How far beyond its own rectangle the item may paint.
    virtual double overhang() const { return 0; }

Q_SIGNALS:
    /// Notifies of every property that only changes the picture.
    void lookChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};
