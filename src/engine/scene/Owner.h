#pragma once

#include "engine/scene/Routine.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

/// Tests true while its owner lives.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<void> token) : _token(std::move(token)) {}
    explicit operator bool() const { return !_token.expired(); }

private:
    std::weak_ptr<void> _token;
};

/// Whatever routines, timed calls and callbacks belong to. They all die with it.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifetime lifetime() const { return Lifetime(_token); }

    /// Runs the routine up to its first wait; the frames take it from there.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    RoutineHandle callAfter(double seconds, std::function<void()> action);
    void cancelTimedCalls();

    /// `action` as a callback that does nothing once this owner is gone. Any lambda that captures `this` and is
    /// handed to something else goes through here.
    template <class Action>
    auto guard(Action action) const
    {
        return [alive = lifetime(), action = std::move(action)]<class... Args>(Args&&... args)
            requires std::invocable<const Action&, Args...>
        {
            if (alive)
                action(std::forward<Args>(args)...);
        };
    }

    /// The same for a member function: `guard(&Lesson::finish)`.
    template <class Self, class Result, class... Args>
    std::function<void(Args...)> guard(Result (Self::*method)(Args...))
    {
        return guard([self = static_cast<Self*>(this), method](Args... args) { //
            (self->*method)(std::forward<Args>(args)...);
        });
    }

protected:
    /// Ends the lifetime ahead of the destructor, while derived members are still whole.
    void expire();

private:
    RoutineHandle launch(std::shared_ptr<RoutineRun> run);

    std::shared_ptr<void> _token;
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};
