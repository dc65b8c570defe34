#pragma once

#include "engine/scene/MainThread.h"

#include <functional>
#include <optional>

/// Carries the one result of a network operation to the main thread, and counts as background work until then.
template <class Result>
class Completion {
public:
    explicit Completion(std::function<void(Result)> callback) : _callback(std::move(callback)) {}

    /// The first call counts.
    void deliver(Result result)
    {
        if (!_work)
            return;
        // The callback moves along, so that whatever it holds is released on the main thread.
        if (_callback)
            MainThread::post([callback = std::move(_callback), result = std::move(result)] { callback(result); });
        _work.reset();
    }

private:
    std::function<void(Result)> _callback;
    std::optional<BackgroundWork> _work{std::in_place};
};
