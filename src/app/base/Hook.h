#pragma once

#include "engine/scene/Shared.h"

#include <functional>

template <class Signature>
class Hook;

/// Lets a lower layer call something of a higher one, which fills the hook in when the scene is composed:
///
///     inline Hook<void()> playClick;
///
/// An unfilled hook does nothing and yields a default value. It empties again with the scene.
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    void fill(std::function<Result(Args...)> action)
    {
        dropWithScene([this] { _action = nullptr; });
        _action = std::move(action);
    }

    Result operator()(Args... args) const { return _action ? _action(std::forward<Args>(args)...) : Result(); }

private:
    std::function<Result(Args...)> _action;
};
