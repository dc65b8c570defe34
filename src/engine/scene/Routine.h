#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct RoutineRun;

/// Work spread over frames. It does nothing until an `Owner` starts it or another routine awaits it:
///
///     Routine Blinker::blink(int times)
///     {
///         for (int i = 0; i < times; ++i) {
///             lamp.setActive(i % 2 == 0);
///             co_await seconds(0.3);
///         }
///     }
///
/// Take parameters by value and never write a routine as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    /// An exception in an awaited routine reaches the routine that awaits it.
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for. Made by `nextFrame`, `seconds` and `until`.
struct [[nodiscard]] Wait {
    double delay = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait nextFrame();
Wait seconds(double delay);
/// Tests at once, then every frame.
Wait until(std::function<bool()> condition);

/// A started routine or timed call. Safe to use after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

/// Lets a routine wait for a callback, which stays safe to call after the routine is gone:
///
///     Pending<int> id;
///     server.createUser(id.callback());
///     store(co_await id);
template <class Value>
class Pending {
public:
    /// The first call counts.
    std::function<void(Value)> callback() const
    {
        return [slot = _slot](Value value) {
            if (!*slot)
                *slot = std::move(value);
        };
    }

    bool await_ready() const { return _slot->has_value(); }
    void await_suspend(Routine::Frame frame) const
    {
        until([slot = _slot] { return slot->has_value(); }).await_suspend(frame);
    }
    Value await_resume() const { return **_slot; }

private:
    std::shared_ptr<std::optional<Value>> _slot = std::make_shared<std::optional<Value>>();
};
