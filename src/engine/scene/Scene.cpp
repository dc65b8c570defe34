/*
 * Runs one session of the app, frame by frame. Destruction has two phases: `doom` marks a
 * component and stops its routines, and `finishFrame` later retires and frees it, so references
 * stay usable for the rest of the frame. `_anyUnstarted` and `_anyDoomed` send the loops round
 * again when a callback makes more work. A component has to pass through `adopt` and then `awaken`
 * before the scene sends it frame callbacks.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Shared.h"

#include <algorithm>

namespace {

Scene* currentScene = nullptr;

} // namespace

// Throws without a running scene, so `Shared::provide` then fails before it fills a slot that
// nothing would clear.
void dropWithScene(std::function<void()> drop)
{
    Scene::current()._drops.push_back(std::move(drop));
}

Scene::Scene(LaunchOptions options) : _options(std::move(options))
{
    // Throwing here runs no destructor, so `currentScene` still points at the scene already
    // running.
    if (currentScene)
        throw Error("Only one scene can run at a time");
    currentScene = this;
    Clock::restartFrames();
}

Scene::~Scene()
{
    setFocused(false);
    forEachAwake([](Component& component) { component.OnApplicationQuit(); });
    while (!_components.empty()) {
        Component& latest = *_components.back();
        retire(latest);
        // Retiring may have added components; it is freed only once the list is whole again.
        const auto place = std::ranges::find(_components, &latest, &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> retired = std::move(*place);
        _components.erase(place);
    }
    for (const auto& run : std::exchange(_runs, {}))
        run->stop();
    finishFrame();
    // Each drop is popped before it runs, because a service's destructor may use another service
    // for the first time and so push a new drop.
    while (!_drops.empty()) {
        const auto drop = std::move(_drops.back());
        _drops.pop_back();
        drop();
    }
    MainThread::discardPosted();
    currentScene = nullptr;
}

Scene& Scene::current()
{
    if (!currentScene)
        throw Error("No scene is running");
    return *currentScene;
}

bool Scene::exists()
{
    return currentScene != nullptr;
}

void Scene::step(double seconds)
{
    Clock::advance(seconds);
    // A release noted between frames, or in the middle of one, shows during the next step.
    _backKeyThisFrame = std::exchange(_backKeyPending, false);
    MainThread::runPosted();
    startNewComponents();
    forEachAwake([](Component& component) {
        if (component._active && component._started)
            component.Update();
    });
    resumeRoutines();
    startNewComponents();
    finishFrame();
    _backKeyThisFrame = false;
}

void Scene::startNewComponents()
{
    // `Start` may activate a component that the index loop has already passed; the flag then asks
    // for another pass. An inactive one stays unstarted, as `_active` is tested before `_started`
    // is set.
    while (std::exchange(_anyUnstarted, false)) {
        forEachAwake([](Component& component) {
            if (component._active && !std::exchange(component._started, true))
                component.Start();
        });
    }
}

void Scene::setFocused(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        forEachAwake([focused](Component& component) { component.OnApplicationFocus(focused); });
}

bool Scene::hasWorkWithin(double seconds) const
{
    return _anyUnstarted || _anyDoomed || BackgroundWork::isUnderWay() ||
           std::ranges::any_of(_runs, [seconds](const auto& run) { return run->isDueWithin(seconds); });
}

Component& Scene::create(ComponentFactory factory, const Node& node)
{
    // The factory takes no arguments, so the node waits here until `takeNodeForNewComponent` takes
    // and clears it.
    _nodeForNewComponent = node;
    return adopt(factory());
}

Node Scene::takeNodeForNewComponent()
{
    return std::exchange(_nodeForNewComponent, {});
}

void Scene::awaken(Component& component)
{
    component._awake = true;
    Log::contain([&] { component.Awake(); });
    refreshActivity(component);
}

void Scene::refreshActivity(Component& component)
{
    const bool active = !component._node || component._node.isActiveInScene();
    // The exchange stands last so that a component not yet awake, or already doomed, keeps its
    // `_active` as it was.
    if (!component._awake || component._doomed || std::exchange(component._active, active) == active)
        return;
    if (active) {
        _anyUnstarted = _anyUnstarted || !component._started;
        Log::contain([&] { component.OnEnable(); });
    } else {
        component.stopAllRoutines();
        Log::contain([&] { component.OnDisable(); });
    }
}

void Scene::doom(Component& component)
{
    component._doomed = _anyDoomed = true;
    component.stopAllRoutines();
    component.cancelTimedCalls();
}

void Scene::atEndOfFrame(std::function<void()> action)
{
    _endOfFrame.push_back(std::move(action));
    // Raised even with nothing doomed, or `finishFrame` would skip the action.
    _anyDoomed = true;
}

void Scene::schedule(std::shared_ptr<RoutineRun> run)
{
    _runs.push_back(std::move(run));
}

Component* Scene::findIf(bool (*matches)(Component*))
{
    if (!currentScene)
        return nullptr;
    for (const auto& component : currentScene->_components) {
        // A retired component stays listed until it is freed and is passed over here; one that is
        // merely doomed is still found.
        if (component->lifetime() && matches(component.get()))
            return component.get();
    }
    return nullptr;
}

Component& Scene::adopt(std::unique_ptr<Component> component)
{
    return *_components.emplace_back(std::move(component));
}

void Scene::forEachAwake(const std::function<void(Component&)>& action)
{
    // By index: callbacks add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component._awake || component._doomed)
            continue;
        try {
            action(component);
        } catch (const std::exception& error) {
            Log::exception(error);
        }
    }
}

void Scene::resumeRoutines()
{
    // Walks a copy, as a resumed routine may schedule others and grow `_runs`.
    for (const auto& run : std::vector(_runs))
        run->resumeIfDue();
    std::erase_if(_runs, [](const auto& run) { return run->isOver(); });
}

void Scene::finishFrame()
{
    while (std::exchange(_anyDoomed, false)) {
        // Taken before anything is retired and run after the freeing. Actions that callbacks add
        // meanwhile wait for the next round.
        const auto actions = std::exchange(_endOfFrame, {});
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (_components[i]->_doomed)
                retire(*_components[i]);
        }
        // Live components keep their order, on which finding the oldest in `findIf` rests: A, B
        // (retired), C becomes A, C, then B.
        const auto retired = std::ranges::stable_partition(_components, [](const auto& component) { //
            return bool(component->lifetime());
        });
        // Moved out of the list before they are destroyed, so a destructor that reaches the scene
        // meets no half-erased entries.
        std::vector graveyard(std::make_move_iterator(retired.begin()), std::make_move_iterator(retired.end()));
        _components.erase(retired.begin(), retired.end());
        graveyard.clear();
        for (const auto& action : actions)
            Log::contain(action);
    }
    Preferences::save();
}

void Scene::retire(Component& component)
{
    if (!component.lifetime())
        return;
    component._doomed = true;
    if (std::exchange(component._active, false))
        Log::contain([&] { component.OnDisable(); });
    if (component._awake)
        Log::contain([&] { component.OnDestroy(); });
    // Comes last so that references to the component still work inside `OnDisable` and
    // `OnDestroy`.
    component.expire();
}
