/*
 * Edits the tree, looks up names and writes properties on one Qt Quick item, held through a
 * QPointer that is tested before the item is touched. The tree edits build on one another:
 * destroy() moves the item under a hidden holder through setParent(), which ends in
 * setSiblingIndex(). The scene hears of doomed components at once, while the item itself is
 * deleted in a callback at the end of the frame. Simple state goes through set(), which logs a
 * refused write instead of throwing.
 */
#include "engine/ui/Node.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Attachments.h"

#include <QQmlProperty>

namespace {

enum class Reach { OwnControls, Everything };

/// Breadth first, so that the nearest of two namesakes wins.
QQuickItem* findNamed(QQuickItem* root, const QString& name, Reach reach)
{
    QList<QQuickItem*> queue = root->childItems();
    // The list grows while it is being read, so the loop goes by index; an iterator could dangle
    // after an append.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        QQuickItem* item = queue[i];
        if (item->objectName() == name)
            return item;
        // An item with a script has itself been tested above, but under OwnControls the search
        // does not go on to its children.
        if (reach == Reach::Everything || !Script::of(item))
            queue += item->childItems();
    }
    return nullptr;
}

// Puts an item's own component before those of its children, and takes siblings in child order.
void collectComponents(QQuickItem* item, std::vector<Component*>& found)
{
    if (const Script* script = Script::of(item); script && script->component)
        found.push_back(script->component.get());
    for (QQuickItem* child : item->childItems())
        collectComponents(child, found);
}

void polishTree(QQuickItem* item)
{
    // Children come first, since a row or column takes its size from theirs.
    for (QQuickItem* child : item->childItems())
        polishTree(child);
    if (item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout"))
        item->ensurePolished();
}

} // namespace

Node::Node(QQuickItem* item) : _item(item) {}

// The name may be a path, as find() splits it. A missing Optional control leaves a handle that
// tests false.
Node::Node(Component* owner, const char* name, Presence presence) : Node(owner->node().find(name))
{
    if (!*this && presence == Presence::Required)
        throw Error(formatText("The template \"{0}\" lacks the control \"{1}\"", owner->node().name(), name));
}

QQuickItem* Node::item() const
{
    return static_cast<QQuickItem*>(_item.data());
}

QString Node::name() const
{
    return _item ? _item->objectName() : QString();
}

void Node::setName(const QString& name) const
{
    if (_item)
        _item->setObjectName(name);
}

Node Node::parent() const
{
    return Node(_item ? item()->parentItem() : nullptr);
}

void Node::setParent(const Node& parent) const
{
    if (!_item || !parent)
        return;
    // The QObject parent decides who deletes the item, the parent item where it is drawn, so both
    // change together.
    item()->setParent(parent.item());
    item()->setParentItem(parent.item());
    // Qt does nothing when the parent item stays the same, so the move to the end has to be asked
    // for.
    setAsLastSibling();
}

std::vector<Node> Node::children() const
{
    std::vector<Node> result;
    if (_item) {
        for (QQuickItem* child : item()->childItems())
            result.emplace_back(child);
    }
    return result;
}

Node Node::find(const QString& path) const
{
    QQuickItem* found = item();
    // The walk does not turn back: for "row/title" the first "row" found is taken, and if that has
    // no "title" the result is empty, even when a farther "row" has one.
    for (const QString& name : path.split('/')) {
        if (!found)
            break;
        // What belongs to a nested component comes second, however near it is.
        QQuickItem* own = findNamed(found, name, Reach::OwnControls);
        found = own ? own : findNamed(found, name, Reach::Everything);
    }
    return Node(found);
}

int Node::siblingIndex() const
{
    return parent() ? int(parent().item()->childItems().indexOf(item())) : 0;
}

void Node::setSiblingIndex(int index) const
{
    if (!parent())
        return;
    // The index counts among the siblings without this node. Moving A to 1 in A, B, C leaves B, C,
    // and A goes before C, giving B, A, C. A negative index counts as 0, and one past the end puts
    // the node last.
    QList<QQuickItem*> others = parent().item()->childItems();
    others.removeOne(item());
    if (others.isEmpty())
        return;
    if (index < others.size())
        item()->stackBefore(others[std::max(index, 0)]);
    else
        item()->stackAfter(others.last());
}

void Node::setAsFirstSibling() const
{
    setSiblingIndex(0);
}

void Node::setAsLastSibling() const
{
    setSiblingIndex(std::numeric_limits<int>::max());
}

void Node::destroy() const
{
    if (!_item)
        return;
    Scene& scene = Scene::current();
    for (Component* component : allComponents())
        scene.doom(*component);
    // Bindings to `parent` must still find one, so it waits in a hidden holder.
    auto* holder = new QQuickItem;
    holder->setVisible(false);
    setParent(Node(holder));
    // The captured pointer is weak, so an item deleted earlier in the frame is not deleted twice.
    // The item goes before the holder, which as its QObject parent would otherwise delete it.
    scene.atEndOfFrame([holder, item = _item] {
        delete item.data();
        delete holder;
    });
}

void Node::destroyChildren() const
{
    // children() returns a copy, so destroy() can take nodes out of the tree during the loop.
    for (const Node& child : children())
        child.destroy();
}

void Node::setActive(bool active) const
{
    set("visible", active);
}

bool Node::isActiveInScene() const
{
    return _item && item()->isVisible();
}

void Node::setConcealed(bool concealed) const
{
    // An item of opacity 0 still gets input from Qt, hence the second call. Revealing sets the
    // opacity to 1, whatever it was before.
    setOpacity(concealed ? 0 : 1);
    setTakesInput(!concealed);
}

void Node::setTakesInput(bool takesInput) const
{
    set("enabled", takesInput);
}

double Node::opacity() const
{
    return _item ? item()->opacity() : 0;
}

void Node::setOpacity(double opacity) const
{
    set("opacity", opacity);
}

double Node::scale() const
{
    return _item ? item()->scale() : 0;
}

void Node::setScale(double scale) const
{
    set("scale", scale);
}

void Node::setRotation(double degrees) const
{
    set("rotation", degrees);
}

void Node::setShift(Vec2 shift) const
{
    // Qt's y points down, so a shift of (3, 5) is stored as (3, -5), and shift() turns the sign
    // back.
    if (_item)
        Shift::of(item()).setOffset({shift.x, -shift.y});
}

Vec2 Node::shift() const
{
    const QPointF offset = _item ? Shift::of(item()).offset() : QPointF();
    return {offset.x(), -offset.y()};
}

void Node::layOutNow() const
{
    // Twice: sizes travel up the tree, then positions and widths travel down.
    for (int pass = 0; _item && pass < 2; ++pass)
        polishTree(item());
}

QVariant Node::get(const char* property) const
{
    // An unknown property reads as an invalid QVariant without a log entry, unlike in set().
    return _item ? _item->property(property) : QVariant();
}

void Node::set(const char* property, const QVariant& value) const
{
    // QQmlProperty also drops the template's binding, which would otherwise come back later.
    if (_item && !QQmlProperty::write(_item, QLatin1String(property), value))
        Log::fault("Node | set | \"{0}\" does not take the property {1}", name(), property);
}

void Node::call(const char* function) const
{
    if (_item && !QMetaObject::invokeMethod(_item, function))
        Log::fault("Node | call | \"{0}\" has no function {1}", name(), function);
}

void Node::on(const char* signal, const Owner* owner, std::function<void()> action) const
{
    if (_item)
        new SignalRelay(_item, signal, owner->lifetime(), std::move(action));
}

Component* Node::ownComponent() const
{
    const Script* script = _item ? Script::of(_item) : nullptr;
    return script ? script->component.get() : nullptr;
}

std::vector<Component*> Node::allComponents() const
{
    std::vector<Component*> found;
    if (_item)
        collectComponents(item(), found);
    return found;
}
