#pragma once

#include "engine/scene/Routine.h"

#include <atomic>
#include <functional>
#include <thread>

using ThreadFunc = std::function<void()>;

/// Runs one function on a thread of its own, which must touch only data prepared for it. Destroying the task waits
/// for the function, so declare the task after that data.
class ThreadTask {
public:
    explicit ThreadTask(ThreadFunc threadFunc);

    bool IsDone() const { return m_IsDone; }
    /// Whether the function ended in an exception, which has been logged. Meaningful once it is done.
    bool hasFailed() const { return m_IsDone && m_Failed; }
    /// `co_await task.WaitFor();`
    Wait WaitFor() const;

private:
    void Run(const ThreadFunc& threadFunc);

    std::atomic<bool> m_IsDone = false;
    bool m_Failed = false;
    std::jthread m_Thread;
};
