#include "backend/net/WorkerPool.h"

namespace backend {
namespace {

constexpr std::size_t mostThreads = 16;

} // namespace

WorkerPool::~WorkerPool()
{
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        dropped.swap(_waiting);
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::add(std::function<void()> job)
{
    const std::scoped_lock lock(_mutex);
    if (_stopping)
        return;
    _waiting.push_back(std::move(job));
    if (_waiting.size() > _idleThreads && _threads.size() < mostThreads)
        _threads.emplace_back(&WorkerPool::work, this);
    _changed.notify_one();
}

void WorkerPool::work()
{
    while (const std::function<void()> job = takeNext())
        job();
}

std::function<void()> WorkerPool::takeNext()
{
    std::unique_lock lock(_mutex);
    ++_idleThreads;
    _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    --_idleThreads;
    if (_stopping)
        return {};
    std::function<void()> job = std::move(_waiting.front());
    _waiting.pop_front();
    return job;
}

} // namespace backend
