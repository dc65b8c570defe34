/*
 * Drives coroutines across frames. A `RoutineRun` owns the outermost routine and resumes whichever
 * nested one waited last; the `run` pointer, handed down at each nested await, lets a `Wait` at
 * any depth report to it. The scene calls `resumeIfDue` in every step, and `stop` ends the run
 * early.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/RoutineRun.h"

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

// Starts the awaited routine at once. When that one finishes, `ReturnToCaller` jumps back to
// `caller`.
std::coroutine_handle<> Routine::await_suspend(Frame caller)
{
    _frame.promise().run = caller.promise().run;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const
{
    if (_frame.promise().failure)
        std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame)
{
    frame.promise().run->suspend(frame, std::move(*this));
}

Wait nextFrame()
{
    return {};
}

Wait seconds(double delay)
{
    return {.delay = delay};
}

Wait until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

bool RoutineHandle::isRunning() const
{
    const auto run = _run.lock();
    return run && !run->isOver();
}

void RoutineHandle::stop()
{
    if (const auto run = _run.lock())
        run->stop();
}

RoutineRun::RoutineRun(Routine routine, Kind kind) : kind(kind), _routine(std::move(routine))
{
    _routine->_frame.promise().run = this;
    _resumePoint = _routine->_frame;
}

bool RoutineRun::isDueWithin(double seconds) const
{
    // Nobody can foretell when a condition will hold, so a routine waiting on one doesn't count as
    // due.
    return !_stopped && !_condition && _dueAt <= Clock::time() + seconds;
}

void RoutineRun::resume()
{
    _executing = true;
    _resumePoint.resume();
    _executing = false;
    if (_routine->_frame.done()) {
        // No routine awaits the outermost one, so an exception it left behind has to be fetched
        // here.
        Log::contain([this] { _routine->await_resume(); });
        _stopped = true;
    }
    if (_stopped)
        stop();
}

void RoutineRun::resumeIfDue()
{
    constexpr double roundingSlack = 1e-9;
    // The time test against `_suspendedAt` keeps a new wait from ending in the frame it began.
    // After `seconds(0.3)` at time 1.0, `_dueAt` is 1.3, and the slack lets a clock at
    // 1.2999999999 pass.
    if (_stopped || Clock::time() == _suspendedAt || Clock::time() + roundingSlack < _dueAt)
        return;
    try {
        if (_condition && !_condition())
            return;
    } catch (const std::exception& error) {
        Log::exception(error);
        stop();
    }
    if (!_stopped)
        resume();
}

void RoutineRun::suspend(std::coroutine_handle<> at, Wait wait)
{
    _resumePoint = at;
    _condition = std::move(wait.condition);
    _suspendedAt = Clock::time();
    _dueAt = _suspendedAt + wait.delay;
}

void RoutineRun::stop()
{
    _stopped = true;
    // A routine that stops itself is still on the stack; `resume` frees it afterwards.
    if (!_executing)
        _routine.reset();
}
