#include "engine/items/PainterItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace {

/// The software renderer runs on the main thread, so the node may call back into its item.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(PainterItem* item) : _item(item) {}

    void setBounds(const QRectF& bounds)
    {
        _bounds = bounds;
        markDirty(DirtyGeometry | DirtyMaterial);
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
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::NoBrush);
        _item->paint(*painter);
    }

private:
    QPointer<PainterItem> _item;
    QRectF _bounds;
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
    return node;
}
