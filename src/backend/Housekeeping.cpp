/*
 * Runs named chores in rounds, on a background thread or on the caller's. One mutex keeps rounds
 * from overlapping, and another guards the stop flag that the destructor sets to end the thread.
 */
#include "backend/Housekeeping.h"

#include <exception>

namespace backend {

Housekeeping::Housekeeping(std::chrono::milliseconds interval, Log log) : _interval(interval), _log(std::move(log)) {}

Housekeeping::~Housekeeping()
{
    {
        // Set under the lock, so the loop cannot miss the notification between testing the flag
        // and going to sleep.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // There is nothing to join when start was never called.
    if (_thread.joinable())
        _thread.join();
}

void Housekeeping::add(std::string name, Chore chore)
{
    // The list has no lock of its own, so it must not change once the thread reads it.
    _chores.emplace_back(std::move(name), std::move(chore));
}

void Housekeeping::start()
{
    _thread = std::thread(&Housekeeping::loop, this);
}

void Housekeeping::runNow()
{
    runAll();
}

void Housekeeping::loop()
{
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // Released during the round, so the destructor can set the flag meanwhile. The flag is
        // next read when the round is over.
        lock.unlock();
        runAll();
        lock.lock();
        // The interval counts from the end of a round: with 60 s and a round of 5 s, rounds begin
        // 65 s apart. Stopping ends the wait early.
        _changed.wait_for(lock, _interval, [this] { return _stopping; });
    }
}

void Housekeeping::runAll()
{
    // Not recursive, so a chore must not call runNow.
    const std::scoped_lock running(_runMutex);
    for (const auto& [name, chore] : _chores) {
        // Caught for each chore, so one that fails is logged and the rest still run.
        try {
            chore();
        } catch (const std::exception& error) {
            _log("housekeeping: " + name + " failed: " + error.what());
        }
    }
}

} // namespace backend
