#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace backend {

/// Runs jobs that may block, such as answering a call, on up to 16 threads. A thread is started only when all are
/// busy, so a lone app has one or two.
///
/// Callers take turns. Each has its own queue and is charged the time that its jobs keep a thread, and a caller
/// that comes back after a pause starts level with the caller served last, with no credit for the pause. A free
/// thread takes the job that would be done first were each caller's jobs done one after another in that charge:
/// the caller's charge plus what its jobs have cost of late. So a flood of costly calls, from one caller or from
/// many, delays the cheap call of another by about one job, and a caller that sends many jobs shares the threads
/// with the rest as one. Callers whose jobs cost much of late share at most 12 threads, so that the others always
/// find one soon, however slow the machine has become.
class WorkerPool {
public:
    static constexpr std::size_t mostThreads = 16;
    /// Jobs of costly callers that run at once.
    static constexpr std::size_t mostCostly = 12;
    /// A caller whose jobs are expected to cost more than this is costly.
    static constexpr std::chrono::milliseconds costlyJob{20};
    /// Callers with nothing queued whose charge is still remembered, beyond which the least charged is forgotten.
    static constexpr std::size_t mostRemembered = 4096;

    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    /// Waits for the jobs that are running and drops those that are still queued.
    ~WorkerPool();

    /// Queues `job` behind the other jobs of `caller`.
    void add(const std::string& caller, std::function<void()> job);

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
    using Charge = std::chrono::nanoseconds::rep;

    struct Caller {
        std::deque<std::function<void()>> waiting;
        Charge charge = 0;
        /// What a job of this caller is expected to cost: the last one's, or half the one before when that was more.
        Charge cost = 0;
        /// Breaks ties in `_turns` and `_resting`: the first to join goes first.
        std::uint64_t order = 0;
        std::size_t running = 0;
    };
    /// A caller's place in a line: where its next job would end, its order, and its key.
    using Place = std::tuple<Charge, std::uint64_t, std::string>;
    struct Taken {
        std::function<void()> job;
        std::string caller;
        /// What the caller was charged as the job began.
        Charge expected = 0;
        bool costly = false;
    };

    void work();
    /// The next job, once what the thread has `done` is counted with the time that it took; none once the pool
    /// stops. One hold of the lock does both, as every job would otherwise take it three times.
    Taken takeNext(const Taken* done, Charge used);
    /// Counts a job that took `used`, with the lock held.
    void finished(const Taken& taken, Charge used);
    /// Puts a caller in line for a turn, or at rest when it has nothing queued.
    void place(const std::string& key, Caller& caller);
    void unplace(const std::string& key, Caller& caller);
    bool isCostly(const Caller& caller) const;
    void startThreadIfNeeded();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::unordered_map<std::string, Caller> _callers;
    /// The callers that have jobs queued, cheap and costly apart.
    std::set<Place> _turns;
    std::set<Place> _costlyTurns;
    std::size_t _costlyRunning = 0;
    std::size_t _running = 0;
    /// The callers with nothing queued whose next job would end beyond the level, so that their charge still counts.
    std::set<Place> _resting;
    /// The charge of the caller served last, as its job began: a caller that joins the line starts no lower.
    Charge _level = 0;
    std::uint64_t _nextOrder = 0;
    std::size_t _queued = 0;
    std::vector<std::thread> _threads;
    std::size_t _idleThreads = 0;
    std::size_t _asideThreads = 0;
    bool _stopping = false;
};

} // namespace backend
