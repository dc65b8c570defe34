#pragma once

#include "backend/net/Descriptor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

/// Serves connections on worker threads. A thread is started only when all are busy, so a lone app has one or two.
class ConnectionPool {
public:
    explicit ConnectionPool(std::function<void(const Descriptor&)> serve);
    /// Waits for the connections being served and closes those that are still queued.
    ~ConnectionPool();

    void add(Descriptor connection);

private:
    void work();
    Descriptor takeNext();

    std::function<void(const Descriptor&)> _serve;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Descriptor> _waiting;
    std::vector<std::thread> _threads;
    std::size_t _idleThreads = 0;
    bool _stopping = false;
};

} // namespace backend
