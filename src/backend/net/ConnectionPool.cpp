/*
 * Hands connections from add to worker threads through a queue under one mutex; a worker closes
 * its connection once _serve returns, then takes the next.
 */
#include "backend/net/ConnectionPool.h"

namespace backend {
namespace {

constexpr std::size_t mostThreads = 16;

} // namespace

ConnectionPool::ConnectionPool(std::function<void(const Descriptor&)> serve) : _serve(std::move(serve)) {}

ConnectionPool::~ConnectionPool()
{
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void ConnectionPool::add(Descriptor connection)
{
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(connection));
    // A notified worker counts as idle until it has the lock again, so the queue's length is
    // compared: two waiting and one idle start another thread.
    if (_waiting.size() > _idleThreads && _threads.size() < mostThreads)
        _threads.emplace_back(&ConnectionPool::work, this);
    _changed.notify_one();
}

void ConnectionPool::work()
{
    // An empty Descriptor ends the loop, so add must not be given one.
    while (const Descriptor connection = takeNext())
        _serve(connection);
}

Descriptor ConnectionPool::takeNext()
{
    std::unique_lock lock(_mutex);
    ++_idleThreads;
    _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    --_idleThreads;
    if (_stopping)
        return {};
    Descriptor connection = std::move(_waiting.front());
    _waiting.pop_front();
    return connection;
}

} // namespace backend
