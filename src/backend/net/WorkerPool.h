#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

/// Runs jobs that may block, such as answering a call, on up to 16 threads. A thread is started only when all are
/// busy, so a lone app has one or two.
class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    /// Waits for the jobs that are running and drops those that are still queued.
    ~WorkerPool();

    void add(std::function<void()> job);

private:
    void work();
    std::function<void()> takeNext();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _waiting;
    std::vector<std::thread> _threads;
    std::size_t _idleThreads = 0;
    bool _stopping = false;
};

} // namespace backend
