#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

/// One run of the app: its components, routines and shared services. Only one exists at a time, and nothing
/// outlives it, so the next one starts as a new process would.
class Scene {
public:
    explicit Scene(LaunchOptions options);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Quits: focus loss, then the quit callbacks, then destruction, latest first.
    ~Scene();

    static Scene& current();
    static bool exists();

    /// Adds a component that has no template.
    template <class T, class... Args>
    static Ref<T> add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> result = component.get();
        current().awaken(current().adopt(std::move(component)));
        return result;
    }

    /// The oldest component that is a `T`; empty when there is none.
    template <class T>
    static Ref<T> find()
    {
        return dynamic_cast<T*>(findIf([](Component* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }));
    }

    /// One frame: posted actions, starts, updates, routines, destruction.
    void step(double seconds);
    /// Starts whatever was made since the last frame, so that nothing is drawn unstarted.
    void startNewComponents();
    void setFocused(bool focused);
    /// Whether a frame is wanted soon even if nothing is drawn or touched.
    bool hasWorkWithin(double seconds) const;

    /// True during the one frame after the back key was released.
    bool backKeyReleased() const { return _backKeyThisFrame; }
    void releaseBackKey() { _backKeyPending = true; }
    void requestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    const LaunchOptions& options() const { return _options; }

    // For the rest of the engine.
    Component& create(ComponentFactory factory, const Node& node);
    Node takeNodeForNewComponent();
    void awaken(Component& component);
    void refreshActivity(Component& component);
    void doom(Component& component);
    void atEndOfFrame(std::function<void()> action);
    void schedule(std::shared_ptr<RoutineRun> run);

private:
    friend void dropWithScene(std::function<void()> drop);

    static Component* findIf(bool (*matches)(Component*));
    Component& adopt(std::unique_ptr<Component> component);
    void forEachAwake(const std::function<void(Component&)>& action);
    void resumeRoutines();
    void finishFrame();
    void retire(Component& component);

    LaunchOptions _options;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::shared_ptr<RoutineRun>> _runs;
    std::vector<std::function<void()>> _endOfFrame;
    std::vector<std::function<void()>> _drops;
    Node _nodeForNewComponent;
    bool _anyUnstarted = false;
    bool _anyDoomed = false;
    bool _focused = true;
    bool _backKeyPending = false;
    bool _backKeyThisFrame = false;
    bool _quitRequested = false;
};
