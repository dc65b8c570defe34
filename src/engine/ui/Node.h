#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class Component;
class QQuickItem;

/// Whether a template must have a control that its class declares.
enum class Presence { Required, Optional };

/// A weak handle to one item of the scene. Once the item is gone it tests false, changes do nothing and readings are
/// empty. Copies name the same item, so everything is const.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item);
    /// Declares a control: the item with this `objectName` under the owner's node.
    Node(Component* owner, const char* name, Presence presence = Presence::Required);

    explicit operator bool() const { return !_item.isNull(); }
    bool operator==(const Node& other) const { return _item == other._item; }
    QQuickItem* item() const;

    QString name() const;
    void setName(const QString& name) const;

    // The tree.

    Node parent() const;
    /// Keeps the local position. The node becomes the last child, drawn on top.
    void setParent(const Node& parent) const;
    std::vector<Node> children() const;
    /// The nearest item under this one with that name; "row/title" looks for "title" under "row".
    Node find(const QString& path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index) const;
    void setAsFirstSibling() const;
    void setAsLastSibling() const;
    /// Leaves the tree now; it and its components are destroyed at the end of the frame.
    void destroy() const;
    void destroyChildren() const;

    /// The component on this very node that is a `T`, if any.
    template <class T>
    Ref<T> component() const
    {
        return dynamic_cast<T*>(ownComponent());
    }

    /// Every `T` on or under this node, in the template's order.
    template <class T>
    std::vector<Ref<T>> componentsInChildren() const
    {
        std::vector<Ref<T>> found;
        for (Component* candidate : allComponents()) {
            if (T* match = dynamic_cast<T*>(candidate))
                found.emplace_back(match);
        }
        return found;
    }

    // State.

    /// Shows or hides the node, and enables or disables the components on and under it.
    void setActive(bool active) const;
    /// Whether it and all above it are active.
    bool isActiveInScene() const;
    /// Stops drawing and input, but leaves the components running: for a window under another.
    void setConcealed(bool concealed) const;
    /// Without input, taps pass through to whatever lies beneath.
    void setTakesInput(bool takesInput) const;
    double opacity() const;
    void setOpacity(double opacity) const;
    double scale() const;
    void setScale(double scale) const;
    /// Degrees, clockwise.
    void setRotation(double degrees) const;
    /// Moves what is drawn and tapped (y up) without touching the layout, so it also works on anchored items.
    void setShift(Vec2 shift) const;
    Vec2 shift() const;

    // Geometry, y up. Anchors are shares of the parent and the pivot is a share of the node, (0, 0) being the lower
    // left corner. All three start at the upper left, where the anchored position is simply (x, -y); change them here
    // or with `Place.anchorMin`, `Place.anchorMax` and `Place.pivot` in the template. Changing them moves nothing.
    // What code positions must not also be held by QML anchors or a layout.

    void setAnchors(Vec2 min, Vec2 max) const;
    void setPivot(Vec2 pivot) const;
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position) const;
    /// Sets the size beyond the span of the anchors.
    void setSizeDelta(Vec2 delta) const;
    /// The lower left corner, from the lower anchor.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 offset) const;
    /// The upper right corner, from the upper anchor.
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 offset) const;
    Vec2 size() const;
    double width() const { return size().x; }
    double height() const { return size().y; }
    /// These keep the pivot in place.
    void setSize(Vec2 size) const;
    void setWidth(double width) const;
    void setHeight(double height) const;
    /// The node's centre on the canvas, from the canvas's lower left corner.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 centre) const;
    /// Rows, columns and layouts arrange themselves just before drawing. This makes those under the node do it now.
    void layOutNow() const;

    // Whatever else the template declares.

    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value) const;
    /// Calls a function of the item that takes no arguments.
    void call(const char* function) const;
    /// Runs `action` on each emission of the item's signal, for as long as `owner` lives.
    void on(const char* signal, const Owner* owner, std::function<void()> action) const;

private:
    Component* ownComponent() const;
    std::vector<Component*> allComponents() const;

    QPointer<QObject> _item;
};
