#pragma once

#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"
#include "ui/tweens/AnimatedObject.h"

using Tween = std::shared_ptr<AnimatedObject>;

/// Advances every running tween once a frame. A tween dies with its owner, so its callbacks may capture that owner.
class AnimationController : public Owner, public Shared<AnimationController> {
public:
    static constexpr double animTime = 0.3;

    void Add(const Owner* owner, Tween tween);
    void AddRange(const Owner* owner, const std::vector<Tween>& tweens);
    /// Finishes it at once.
    void Remove(const Tween& tween);
    void RemoveRange(const std::vector<Tween>& tweens);
    /// Leaves it where it is, without its end callback.
    void RemoveNoFinish(const Tween& tween);
    void RemoveRangeNoFinish(const std::vector<Tween>& tweens);
    int CountAnimatedObject() const;
    /// Finishes them all.
    void DestroyAllAnimation();

private:
    struct Entry {
        Lifetime owner;
        Tween tween;

        bool isRunning() const { return owner && tween && !tween->isEnded(); }
    };

    Routine run();

    std::vector<Entry> animatedObjects;
    RoutineHandle _running;
};

/// Makes a tween and starts it: `animate<AlphaAnimation>(this, card, 0.3, 0, 1)->setTimeOut(0.1);`
template <class T, class... Args>
std::shared_ptr<T> animate(const Owner* owner, Args&&... args)
{
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    AnimationController::instance().Add(owner, tween);
    return tween;
}
