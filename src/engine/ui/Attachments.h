#pragma once

#include "engine/scene/Ref.h"

#include <QPointF>
#include <QQuickItem>

#include <functional>

class Component;

/// `Script.name: "TextPopUp"` in a template: the class of the component that lives on that item.
class Script : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    QML_ATTACHED(Script)

public:
    using QObject::QObject;
    static Script* qmlAttachedProperties(QObject* item) { return new Script(item); }
    /// Null for an item that names no component.
    static Script* of(const QObject* item);

    QString name;
    Ref<Component> component;
};

/// `Place.pivot: Qt.point(0.5, 0.5)` in a template: how code measures that item's position (see `Node`).
class Place : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF anchorMin MEMBER anchorMin)
    Q_PROPERTY(QPointF anchorMax MEMBER anchorMax)
    Q_PROPERTY(QPointF pivot MEMBER pivot)
    QML_ATTACHED(Place)

public:
    using QObject::QObject;
    static Place* qmlAttachedProperties(QObject* item) { return new Place(item); }
    static Place& of(const QObject* item);

    QPointF anchorMin{0, 1};
    QPointF anchorMax{0, 1};
    QPointF pivot{0, 1};
};

/// The transform behind `Node::setShift`.
class Shift : public QQuickTransform {
    Q_OBJECT

public:
    using QQuickTransform::QQuickTransform;
    static Shift& of(QQuickItem* item);

    QPointF offset() const { return _offset; }
    void setOffset(QPointF offset);
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QPointF _offset;
};

/// Turns a signal known only by name into a call.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* sender, const char* signal, Lifetime owner, std::function<void()> action);

private:
    Q_SLOT void fire();

    Lifetime _owner;
    std::function<void()> _action;
};
