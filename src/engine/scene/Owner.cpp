/*
 * Binds routines and timed calls to their owner's lifetime. A timed call is itself a routine that
 * waits and then acts, so both kinds pass through launch and differ only in their tag.
 */
#include "engine/scene/Owner.h"

#include "engine/scene/RoutineRun.h"
#include "engine/scene/Scene.h"

namespace {

// The action is taken by value so that it lives in the coroutine's frame across the wait.
Routine delayed(double delay, std::function<void()> action)
{
    co_await seconds(delay);
    action();
}

// Works on a copy of the list, so the loop stays valid even if stopping a run changes the owner's
// own.
void stopRuns(std::vector<std::shared_ptr<RoutineRun>> runs, RoutineRun::Kind kind)
{
    for (const auto& run : runs) {
        if (run->kind == kind)
            run->stop();
    }
}

} // namespace

Owner::Owner() : _token(std::make_shared<char>()) {}

Owner::~Owner()
{
    expire();
}

RoutineHandle Owner::startRoutine(Routine routine)
{
    return launch(std::make_shared<RoutineRun>(std::move(routine), RoutineRun::Kind::Routine));
}

void Owner::stopAllRoutines()
{
    stopRuns(_runs, RoutineRun::Kind::Routine);
}

RoutineHandle Owner::callAfter(double seconds, std::function<void()> action)
{
    return launch(std::make_shared<RoutineRun>(delayed(seconds, std::move(action)), RoutineRun::Kind::TimedCall));
}

void Owner::cancelTimedCalls()
{
    stopRuns(_runs, RoutineRun::Kind::TimedCall);
}

// The token goes first: guarded callbacks turn idle and launch refuses new runs before the old
// ones are stopped. A second call, as from the destructor, does no harm.
void Owner::expire()
{
    _token.reset();
    stopAllRoutines();
    cancelTimedCalls();
}

RoutineHandle Owner::launch(std::shared_ptr<RoutineRun> run)
{
    if (!_token)
        return {};
    // Finished runs are dropped here, at each launch, so the list does not grow without end.
    std::erase_if(_runs, [](const auto& earlier) { return earlier->isOver(); });
    _runs.push_back(run);
    Scene::current().schedule(run);
    // Runs the routine's first stretch at once. Only the local pointer is used afterwards, no
    // member.
    run->resume();
    return RoutineHandle(run);
}
