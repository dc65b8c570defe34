/*
 * Takes the component's node from the scene at construction and routes removal through that node,
 * or through the scene where there is none.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

Component::Component() : _node(Scene::current().takeNodeForNewComponent()) {}

void Component::destroy()
{
    if (_node)
        _node.destroy();
    else
        Scene::current().doom(*this);
}
