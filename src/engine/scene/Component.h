#pragma once

#include "engine/scene/Owner.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Node.h"

/// Behaviour that lives in the scene: on a node of a template that names the class, or by itself (`Scene::add`).
/// An exception from any callback is logged, and the frame goes on.
class Component : public Owner {
public:
    Component();

    /// Empty for a component that was added without a template.
    const Node& node() const { return _node; }
    /// Whether its node and all above it are active. Routines stop when that ends; timed calls do not.
    bool isActiveInScene() const { return _active; }
    /// At the end of the frame, removes the component together with its node and everything under that.
    void destroy();

protected:
    /// Once, when the whole template stands.
    virtual void Awake() {}
    /// Whenever it becomes active, the first time right after `Awake`.
    virtual void OnEnable() {}
    /// Once, before its first active frame: after whoever made it has set its fields.
    virtual void Start() {}
    /// Every frame while active.
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;

    Node _node;
    bool _awake = false;
    bool _active = false;
    bool _started = false;
    bool _doomed = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool registerComponent(const char* name, ComponentFactory factory) noexcept;

/// Lets templates name the class in `Script.name`. Goes into the class's .cpp file.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool registered##Class =                                                             \
        registerComponent(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
