/*
 * Ties C++ state and callbacks to template items. `Place::of` and `Shift::of` create what is
 * absent and parent it to the item, so later calls find the same object and it is deleted along
 * with the item. `Script::of` creates nothing.
 */
#include "engine/ui/Attachments.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <QMatrix4x4>
#include <QMetaMethod>

Script* Script::of(const QObject* item)
{
    return static_cast<Script*>(qmlAttachedPropertiesObject<Script>(item, false));
}

Place& Place::of(const QObject* item)
{
    // Qt attaches nothing to an item that no template made, such as a flickable's content.
    if (QObject* attached = qmlAttachedPropertiesObject<Place>(item, false))
        return *static_cast<Place*>(attached);
    Place* own = item->findChild<Place*>(QString(), Qt::FindDirectChildrenOnly);
    return own ? *own : *new Place(const_cast<QObject*>(item));
}

Shift& Shift::of(QQuickItem* item)
{
    auto* shift = item->findChild<Shift*>(QString(), Qt::FindDirectChildrenOnly);
    if (!shift) {
        shift = new Shift(item);
        // Done only on creation; a second entry would apply the offset twice.
        shift->appendToItem(item);
    }
    return *shift;
}

void Shift::setOffset(QPointF offset)
{
    if (std::exchange(_offset, offset) != offset)
        update();
}

void Shift::applyTo(QMatrix4x4* matrix) const
{
    matrix->translate(float(_offset.x()), float(_offset.y()));
}

SignalRelay::SignalRelay(QObject* sender, const char* signal, Lifetime owner, std::function<void()> action)
    : QObject(sender), _owner(std::move(owner)), _action(std::move(action))
{
    const QMetaObject* type = sender->metaObject();
    // Inherited methods have the lower indices, so counting down finds a derived type's signal
    // before a base one of the same name.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == signal) {
            // `fire()` takes no arguments, so it fits a signal with any parameters.
            connect(sender, method, this, staticMetaObject.method(staticMetaObject.indexOfSlot("fire()")));
            return;
        }
    }
    throw Error(formatText("\"{0}\" has no signal {1}", sender->objectName(), signal));
}

void SignalRelay::fire()
{
    // The relay is a child of the sender, which may outlast the owner that the action uses.
    if (_owner)
        Log::contain(_action);
}
