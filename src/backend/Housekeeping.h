#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace backend {

/// Runs the server's chores (pruning old rows and files) on a thread of its own, every `interval`, outside any
/// call. A chore takes the database lock only for as long as its own statements need it.
class Housekeeping {
public:
    using Chore = std::function<void()>;
    using Log = std::function<void(const std::string& line)>;

    Housekeeping(std::chrono::milliseconds interval, Log log);
    Housekeeping(const Housekeeping&) = delete;
    Housekeeping& operator=(const Housekeeping&) = delete;
    /// Waits for a chore that is running.
    ~Housekeeping();

    /// Adds a chore before `start`.
    void add(std::string name, Chore chore);
    /// Runs every chore at once, then every `interval`.
    void start();
    /// Runs every chore now, on the caller's thread; for tests.
    void runNow();

private:
    void loop();
    void runAll();

    std::chrono::milliseconds _interval;
    Log _log;
    std::vector<std::pair<std::string, Chore>> _chores;
    std::mutex _runMutex;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace backend
