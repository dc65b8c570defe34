#pragma once

#include "backend/net/TurnQueue.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace backend {

/// Runs jobs that may block, such as answering a call, on up to 16 threads. A thread is started only when all are
/// busy, so a lone app has one or two. Callers take turns, as `TurnQueue` decides, each charged the time that its
/// jobs keep a thread: so a flood of costly calls, from one caller or from many, new or known, delays the cheap call
/// of another by about one job, and a caller that sends many jobs shares the threads with the rest as one. Jobs that
/// hash a password wait for one of their few places without holding a thread.
class WorkerPool {
public:
    static constexpr std::size_t mostThreads = 16;

    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    /// Waits for the jobs that are running and drops those that are still queued.
    ~WorkerPool();

    /// Queues `job` behind the other jobs of `caller`, unless the queue refuses it, as `TurnQueue::add` says.
    bool add(const std::string& caller, std::function<void()> job, TurnQueue::Kind kind = TurnQueue::Kind::Usual);

    /// While one lives, the thread that made it does not count as one of the pool's 16, so that a job that waits
    /// seconds for another service leaves room for a thread that answers the rest. Does nothing on a thread that
    /// is not the pool's. Whoever makes these must bound how many live at once.
    class Aside {
    public:
        Aside();
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;

    private:
        WorkerPool* _pool;
    };

private:
    void work();
    /// The next job, once what the thread has `done` is counted with the time that it took; none once the pool
    /// stops. One hold of the lock does both, as every job would otherwise take it three times.
    TurnQueue::Taken takeNext(const TurnQueue::Taken* done, TurnQueue::Charge used);
    void startThreadIfNeeded();

    std::mutex _mutex;
    std::condition_variable _changed;
    TurnQueue _turns;
    std::size_t _running = 0;
    std::vector<std::thread> _threads;
    std::size_t _idleThreads = 0;
    std::size_t _asideThreads = 0;
    bool _stopping = false;
};

} // namespace backend
