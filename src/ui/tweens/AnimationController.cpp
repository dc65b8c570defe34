/*
 * Keeps the list of running tweens and advances it from one routine, which starts with the first
 * Add and ends when the list is empty. Removal only empties an entry; the routine erases it after
 * its walk, so indexes stay valid while callbacks add or remove tweens.
 */
#include "ui/tweens/AnimationController.h"

#include "engine/core/Log.h"

void AnimationController::Add(const Owner* owner, Tween tween)
{
    animatedObjects.push_back({owner->lifetime(), std::move(tween)});
    if (!_running.isRunning())
        _running = startRoutine(run());
}

void AnimationController::AddRange(const Owner* owner, const std::vector<Tween>& tweens)
{
    for (const Tween& tween : tweens)
        Add(owner, tween);
}

void AnimationController::Remove(const Tween& tween)
{
    // The copy keeps the tween alive if its end callback resets the variable that was passed in.
    if (const Tween kept = tween) {
        RemoveNoFinish(kept);
        kept->forceFinish();
    }
}

void AnimationController::RemoveRange(const std::vector<Tween>& tweens)
{
    // Walks a copy, since an end callback may change the caller's list.
    for (const Tween& tween : std::vector(tweens))
        Remove(tween);
}

void AnimationController::RemoveNoFinish(const Tween& tween)
{
    // Only emptied: a frame's walk over the list may be under way.
    for (Entry& entry : animatedObjects) {
        if (entry.tween == tween)
            entry.tween = nullptr;
    }
}

void AnimationController::RemoveRangeNoFinish(const std::vector<Tween>& tweens)
{
    for (const Tween& tween : tweens)
        RemoveNoFinish(tween);
}

int AnimationController::CountAnimatedObject() const
{
    return int(std::ranges::count_if(animatedObjects, &Entry::isRunning));
}

void AnimationController::DestroyAllAnimation()
{
    // Also a copy, so tweens added by the end callbacks are not finished here and go on running.
    for (const Entry& entry : std::vector(animatedObjects)) {
        if (entry.isRunning())
            Log::contain([&] { Remove(entry.tween); });
    }
}

Routine AnimationController::run()
{
    while (!animatedObjects.empty()) {
        co_await nextFrame();
        // By index: what a callback adds is advanced in this same frame.
        for (std::size_t i = 0; i < animatedObjects.size(); ++i) {
            // Copied because a callback may add a tween and so move the list's storage.
            if (const Entry entry = animatedObjects[i]; entry.isRunning())
                Log::contain([&] { entry.tween->animationProcess(); });
        }
        std::erase_if(animatedObjects, [](const Entry& entry) { return !entry.isRunning(); });
    }
}
