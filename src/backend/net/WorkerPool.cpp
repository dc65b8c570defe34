#include "backend/net/WorkerPool.h"

#include <optional>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

/// The least that a job costs, and what a caller's first is expected to: cheap calls take turns by their number.
constexpr std::chrono::nanoseconds::rep leastCharge = std::chrono::nanoseconds(std::chrono::milliseconds(1)).count();

thread_local WorkerPool* ownPool = nullptr;

} // namespace

WorkerPool::~WorkerPool()
{
    std::unordered_map<std::string, Caller> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        dropped.swap(_callers);
        _turns.clear();
        _costlyTurns.clear();
        _resting.clear();
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::add(const std::string& caller, std::function<void()> job)
{
    const std::scoped_lock lock(_mutex);
    if (_stopping)
        return;
    auto [entry, fresh] = _callers.try_emplace(caller);
    Caller& each = entry->second;
    if (fresh)
        each.cost = leastCharge;
    else
        unplace(caller, each);
    if (each.waiting.empty()) {
        each.charge = std::max(each.charge, _level);
        each.order = _nextOrder++;
    }
    each.waiting.push_back(std::move(job));
    ++_queued;
    place(caller, each);
    startThreadIfNeeded();
    _changed.notify_one();
}

void WorkerPool::startThreadIfNeeded()
{
    if (!_stopping && _queued > _idleThreads && _threads.size() - _asideThreads < mostThreads)
        _threads.emplace_back(&WorkerPool::work, this);
}

void WorkerPool::place(const std::string& key, Caller& caller)
{
    const Place where{caller.charge + caller.cost, caller.order, key};
    if (!caller.waiting.empty())
        (isCostly(caller) ? _costlyTurns : _turns).insert(where);
    else if (caller.running > 0)
        return;
    else if (std::get<Charge>(where) > _level)
        _resting.insert(where);
    else
        _callers.erase(key);
}

void WorkerPool::unplace(const std::string& key, Caller& caller)
{
    const Place where{caller.charge + caller.cost, caller.order, key};
    _turns.erase(where);
    _costlyTurns.erase(where);
    _resting.erase(where);
}

bool WorkerPool::isCostly(const Caller& caller) const
{
    return caller.cost > std::chrono::nanoseconds(costlyJob).count();
}

void WorkerPool::work()
{
    ownPool = this;
    std::optional<Taken> done;
    Charge used = 0;
    for (;;) {
        Taken taken = takeNext(done ? &*done : nullptr, used);
        if (!taken.job)
            return;
        const Clock::time_point start = Clock::now();
        taken.job();
        taken.job = nullptr;
        used = (Clock::now() - start).count();
        done = std::move(taken);
    }
}

WorkerPool::Taken WorkerPool::takeNext(const Taken* done, Charge used)
{
    std::unique_lock lock(_mutex);
    if (done)
        finished(*done, used);
    ++_idleThreads;
    const auto mayTakeCostly = [this] { return !_costlyTurns.empty() && _costlyRunning < mostCostly; };
    // Threads that have stood aside and come back may outnumber the workers for a while, but not their jobs.
    _changed.wait(lock, [&] {
        return _stopping || (_running - _asideThreads < mostThreads && (!_turns.empty() || mayTakeCostly()));
    });
    --_idleThreads;
    if (_stopping)
        return {};
    Taken taken;
    std::set<Place>& line =
        mayTakeCostly() && (_turns.empty() || *_costlyTurns.begin() < *_turns.begin()) ? _costlyTurns : _turns;
    taken.costly = &line == &_costlyTurns;
    _costlyRunning += taken.costly ? 1 : 0;
    ++_running;
    taken.caller = std::get<std::string>(*line.begin());
    line.erase(line.begin());
    Caller& caller = _callers.at(taken.caller);
    taken.job = std::move(caller.waiting.front());
    caller.waiting.pop_front();
    --_queued;
    _level = std::max(_level, caller.charge);
    // Charged at once, so that threads that come free together go to different callers.
    taken.expected = caller.cost;
    caller.charge += caller.cost;
    ++caller.running;
    place(taken.caller, caller);
    // Whoever rests at or below the level would come back at the level anyway.
    while (!_resting.empty() && std::get<Charge>(*_resting.begin()) <= _level) {
        _callers.erase(std::get<std::string>(*_resting.begin()));
        _resting.erase(_resting.begin());
    }
    return taken;
}

void WorkerPool::finished(const Taken& taken, Charge used)
{
    // The thread that ran the job takes the place that it leaves.
    --_running;
    _costlyRunning -= taken.costly ? 1 : 0;
    const auto entry = _callers.find(taken.caller);
    if (entry == _callers.end())
        return;
    Caller& caller = entry->second;
    unplace(taken.caller, caller);
    const Charge cost = std::max(used, leastCharge);
    caller.charge += cost - taken.expected;
    caller.cost = std::max(cost, caller.cost / 2);
    --caller.running;
    place(taken.caller, caller);
    while (_resting.size() > mostRemembered) {
        _callers.erase(std::get<std::string>(*_resting.begin()));
        _resting.erase(_resting.begin());
    }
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
