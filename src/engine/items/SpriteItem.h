#pragma once

#include "engine/items/PainterItem.h"

#include <QColor>

/// `Sprite`: a named picture (see `Sprites`), centred in the item with its proportions kept.
class SpriteItem : public PainterItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY lookChanged)
    /// The colour of an icon; any other picture is multiplied by it.
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    /// The share that is drawn, from the left.
    Q_PROPERTY(double fill MEMBER _fill NOTIFY lookChanged)

public:
    QString name() const { return _name; }
    void setName(const QString& name);
    void paint(QPainter& painter) override;

private:
    QString _name;
    QColor _color;
    double _fill = 1;
};
