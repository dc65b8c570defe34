#pragma once

#include "engine/ui/Node.h"

/// Layouts under resources/, named by their path without ".qml": "Prefabs/Popups/TextPopUp".
namespace Templates {

/// Builds the template as the last child of `parent` and wakes its components, inner ones first. Throws, leaving
/// nothing behind, when the template is faulty or lacks a control that its class requires.
Node instantiate(const QString& path, const Node& parent);

/// The same, yielding the component on the template's root.
template <class T>
Ref<T> instantiate(const QString& path, const Node& parent)
{
    const Ref<T> root = instantiate(path, parent).component<T>();
    if (!root)
        throwEmptyRef(typeid(T));
    return root;
}

/// Compiles a template ahead of its first use.
void preload(const QString& path);
/// Gives back memory that closed windows no longer need.
void unloadUnused();

} // namespace Templates
