/*
 * Takes the item's implicit size from the named sprite and draws that sprite as large as fits,
 * centred. The image is requested at the size it covers on the device, so it follows the canvas
 * scale.
 */
#include "engine/items/SpriteItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprites.h"

#include <QPainter>

void SpriteItem::setName(const QString& name)
{
    if (std::exchange(_name, name) == name)
        return;
    // An empty name means no sprite and is not reported. An unknown one is logged but still
    // stored, and paint then draws nothing.
    if (!name.isEmpty() && !Sprites::exists(name))
        Log::fault("Sprites | there is no sprite \"{0}\"", name);
    const Vec2 size = Sprites::naturalSize(name);
    setImplicitSize(size.x, size.y);
    Q_EMIT lookChanged();
}

void SpriteItem::paint(QPainter& painter)
{
    const Vec2 natural = Sprites::naturalSize(_name);
    QRectF target({}, QSizeF(natural.x, natural.y).scaled(size(), Qt::KeepAspectRatio));
    if (target.isEmpty() || !(_fill > 0) || !Sprites::exists(_name))
        return;
    target.moveCenter(boundingRect().center());
    if (_fill < 1)
        painter.setClipRect(QRectF(target.x(), 0, target.width() * _fill, height()), Qt::IntersectClip);

    // The determinant is the scale of areas, so its root is the scale of lengths, even under
    // rotation: doubling both axes gives 4, hence 2.
    const double pixelsPerUnit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const QImage image = Sprites::render(_name, (target.size() * pixelsPerUnit).toSize(), _color);
    if (_color.isValid())
        painter.setOpacity(painter.opacity() * _color.alphaF());
    painter.drawImage(target, image);
}
