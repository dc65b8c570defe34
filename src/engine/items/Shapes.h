#pragma once

#include "engine/items/PainterItem.h"

#include <QColor>

/// `Box`: a rounded rectangle with an optional border and a soft drop below it.
class BoxItem : public PainterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth MEMBER _borderWidth NOTIFY lookChanged)
    Q_PROPERTY(double drop MEMBER _drop NOTIFY lookChanged)
    Q_PROPERTY(QColor dropColor MEMBER _dropColor NOTIFY lookChanged)
    /// The share that is drawn, from the left.
    Q_PROPERTY(double fill MEMBER _fill NOTIFY lookChanged)

public:
    void paint(QPainter& painter) override;
    double overhang() const override { return _drop; }

private:
    QColor _color = Qt::white;
    QColor _borderColor = Qt::transparent;
    QColor _dropColor{18, 48, 59, 22};
    double _radius = 0;
    double _borderWidth = 0;
    double _drop = 0;
    double _fill = 1;
};

/// `Ring`: a circular gauge that fills clockwise from the top. As thick as its radius, it is a pie.
class RingItem : public PainterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER _trackColor NOTIFY lookChanged)
    Q_PROPERTY(double thickness MEMBER _thickness NOTIFY lookChanged)
    Q_PROPERTY(double fill MEMBER _fill NOTIFY lookChanged)
    Q_PROPERTY(bool roundEnds MEMBER _roundEnds NOTIFY lookChanged)

public:
    void paint(QPainter& painter) override;

private:
    QColor _color = Qt::black;
    QColor _trackColor = Qt::transparent;
    double _thickness = 8;
    double _fill = 1;
    bool _roundEnds = true;
};

/// `Figure`: a line through points, or the polygon they enclose. Points are shares of the item, (0, 0) being its
/// lower left corner. A stroke in the fill's colour rounds the corners.
class FigureItem : public PainterItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList points MEMBER _points NOTIFY lookChanged)
    Q_PROPERTY(bool closed MEMBER _closed NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(QColor strokeColor MEMBER _strokeColor NOTIFY lookChanged)
    Q_PROPERTY(double strokeWidth MEMBER _strokeWidth NOTIFY lookChanged)
    Q_PROPERTY(bool dotted MEMBER _dotted NOTIFY lookChanged)

public:
    void paint(QPainter& painter) override;
    double overhang() const override { return _strokeWidth / 2; }

private:
    QVariantList _points;
    QColor _color = Qt::black;
    /// Where unset, `color`.
    QColor _strokeColor;
    double _strokeWidth = 0;
    bool _closed = true;
    bool _dotted = false;
};
