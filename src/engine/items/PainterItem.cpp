#include "engine/items/PainterItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <cmath>
#include <optional>

namespace {

/// What all pictures kept for reuse may hold together; past it, items paint straight into the frame.
constexpr qsizetype keptBytesInAll = 24 * 1024 * 1024;
qsizetype keptBytes = 0;

/// Scale and shear only: what a picture drawn once can be reused under, moved by whole pixels.
QTransform linearPart(const QTransform& transform)
{
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0};
}

bool sameLinearPart(const QTransform& a, const QTransform& b)
{
    constexpr double tolerance = 1e-9;
    return std::abs(a.m11() - b.m11()) < tolerance && std::abs(a.m12() - b.m12()) < tolerance &&
           std::abs(a.m21() - b.m21()) < tolerance && std::abs(a.m22() - b.m22()) < tolerance;
}

/// The software renderer runs on the main thread, so the node may call back into its item.
///
/// Once an unchanged look is drawn at a new place, as when a page is dragged or a window slides in, it is kept as a
/// picture in device pixels, and from then on, while only its place changes, the picture is copied at the nearest
/// whole pixel: filling antialiased shapes costs many times what copying a picture does. A look that stays where it
/// is, or that changes every frame, or whose scale does, is painted straight into the frame and never kept.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(PainterItem* item) : _item(item) {}
    ~PainterNode() override { forget(); }

    void setBounds(const QRectF& bounds)
    {
        _bounds = bounds;
        markDirty(DirtyGeometry | DirtyMaterial);
    }

    /// The item's look has changed.
    void invalidate()
    {
        forget();
        _lastCorner.reset();
    }

    QRectF rect() const override { return _bounds; }
    RenderingFlags flags() const override { return BoundedRectRendering; }

    void render(const RenderState* state) override
    {
        QQuickWindow* window = _item ? _item->window() : nullptr;
        // An empty region means that the item is wholly clipped away or covered.
        const QRegion* clip = state->clipRegion();
        if (!window || (clip && clip->isEmpty()))
            return;
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The clip comes in window coordinates, so it goes first.
        painter->resetTransform();
        if (clip)
            painter->setClipRegion(*clip);
        painter->setOpacity(inheritedOpacity());
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);

        // In the device's own pixels, where a picture is copied one to one.
        const double ratio = painter->device()->devicePixelRatioF();
        const QTransform transform = matrix()->toTransform() * QTransform::fromScale(ratio, ratio);
        if (!sameLinearPart(transform, _linear)) {
            forget();
            _linear = linearPart(transform);
            _lastCorner.reset();
        }
        const QPointF corner = transform.map(_bounds.topLeft());
        if (_picture.isNull() && _lastCorner && *_lastCorner != corner)
            keep(transform, *painter->device());
        _lastCorner = corner;
        if (_picture.isNull()) {
            painter->setTransform(matrix()->toTransform());
            paintItem(*painter);
            return;
        }
        const QPointF place = corner - _offset;
        painter->drawImage(QPointF(qRound(place.x()) / ratio, qRound(place.y()) / ratio), _picture);
    }

private:
    void paintItem(QPainter& painter)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        _item->paint(painter);
    }

    /// Draws the look once into a picture of its own, aligned to the device pixels it now falls on. A picture is
    /// never larger than the device.
    void keep(const QTransform& transform, const QPaintDevice& device)
    {
        const QRectF area = transform.mapRect(_bounds);
        const QRect pixels(QPoint(int(std::floor(area.left())), int(std::floor(area.top()))),
                           QPoint(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1));
        const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
        const qsizetype deviceBytes = qsizetype(device.width() * device.devicePixelRatioF()) *
                                      qsizetype(device.height() * device.devicePixelRatioF()) * 4;
        if (pixels.isEmpty() || bytes > deviceBytes || keptBytes + bytes > keptBytesInAll)
            return;
        QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setTransform(transform * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        paintItem(painter);
        painter.end();
        picture.setDevicePixelRatio(device.devicePixelRatioF());
        _picture = std::move(picture);
        keptBytes += _picture.sizeInBytes();
        // Where the item's corner fell from the picture's first pixel: later places keep that distance.
        _offset = transform.map(_bounds.topLeft()) - QPointF(pixels.topLeft());
    }

    void forget()
    {
        if (_picture.isNull())
            return;
        keptBytes -= _picture.sizeInBytes();
        _picture = {};
    }

    QPointer<PainterItem> _item;
    QRectF _bounds;
    QImage _picture;
    /// The linear part of the transform that the look was last drawn under.
    QTransform _linear{0, 0, 0, 0, 0, 0};
    QPointF _offset;
    /// Where the item's corner fell when it was last drawn, in device pixels.
    std::optional<QPointF> _lastCorner;
};

} // namespace

PainterItem::PainterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &PainterItem::lookChanged, this, &QQuickItem::update);
}

void PainterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* PainterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    constexpr double antialiasedEdge = 3;
    auto* node = oldNode ? static_cast<PainterNode*>(oldNode) : new PainterNode(this);
    const double margin = overhang() + antialiasedEdge;
    node->setBounds(boundingRect().adjusted(-margin, -margin, margin, margin));
    node->invalidate();
    return node;
}
