#include "backend/net/WorkerPool.h"

#include <optional>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

thread_local WorkerPool* ownPool = nullptr;

} // namespace

WorkerPool::~WorkerPool()
{
    TurnQueue dropped;
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        std::swap(dropped, _turns);
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

bool WorkerPool::add(const std::string& caller, std::function<void()> job, TurnQueue::Kind kind)
{
    const std::scoped_lock lock(_mutex);
    if (_stopping)
        return true;
    if (!_turns.add(caller, std::move(job), kind))
        return false;
    startThreadIfNeeded();
    _changed.notify_one();
    return true;
}

void WorkerPool::startThreadIfNeeded()
{
    if (!_stopping && _turns.queued() > _idleThreads && _threads.size() - _asideThreads < mostThreads)
        _threads.emplace_back(&WorkerPool::work, this);
}

void WorkerPool::work()
{
    ownPool = this;
    std::optional<TurnQueue::Taken> done;
    TurnQueue::Charge used = 0;
    for (;;) {
        TurnQueue::Taken taken = takeNext(done ? &*done : nullptr, used);
        if (!taken.job)
            return;
        const Clock::time_point start = Clock::now();
        taken.job();
        taken.job = nullptr;
        used = (Clock::now() - start).count();
        done = std::move(taken);
    }
}

TurnQueue::Taken WorkerPool::takeNext(const TurnQueue::Taken* done, TurnQueue::Charge used)
{
    std::unique_lock lock(_mutex);
    if (done) {
        // The thread that ran the job takes the place that it leaves.
        --_running;
        if (!_stopping)
            _turns.finished(*done, used);
    }
    ++_idleThreads;
    // Threads that have stood aside and come back may outnumber the workers for a while, but not their jobs.
    _changed.wait(lock, [&] { return _stopping || (_running - _asideThreads < mostThreads && _turns.hasTurn()); });
    --_idleThreads;
    if (_stopping)
        return {};
    ++_running;
    TurnQueue::Taken taken = _turns.take();
    // The job that this thread counted may have left a place for a kind of job that the others waited for.
    if (done && _turns.hasTurn() && _idleThreads > 0)
        _changed.notify_one();
    return taken;
}

WorkerPool::Aside::Aside() : _pool(ownPool)
{
    if (!_pool)
        return;
    const std::scoped_lock lock(_pool->_mutex);
    ++_pool->_asideThreads;
    _pool->startThreadIfNeeded();
    _pool->_changed.notify_one();
}

WorkerPool::Aside::~Aside()
{
    if (!_pool)
        return;
    const std::scoped_lock lock(_pool->_mutex);
    --_pool->_asideThreads;
}

} // namespace backend
