/*
 * Holds a locked queue of actions that threads fill and the scene empties, and an atomic count of
 * outside work under way.
 */
#include "engine/scene/MainThread.h"

#include "engine/core/Log.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;
std::function<void()> waker;
std::atomic<int> workUnderWay = 0;

// Empties the queue under the lock but lets the actions run without it. An action may therefore
// post again, and what it posts waits for the next run.
std::vector<std::function<void()>> takePosted()
{
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

} // namespace

void MainThread::post(std::function<void()> action)
{
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
    // Called with the mutex held, so the waker must not call back into post or setWaker.
    if (waker)
        waker();
}

void MainThread::runPosted()
{
    for (const auto& action : takePosted())
        Log::contain(action);
}

void MainThread::discardPosted()
{
    takePosted();
}

void MainThread::setWaker(std::function<void()> wake)
{
    const std::lock_guard lock(mutex);
    waker = std::move(wake);
}

BackgroundWork::BackgroundWork()
{
    ++workUnderWay;
}

BackgroundWork::~BackgroundWork()
{
    --workUnderWay;
}

bool BackgroundWork::isUnderWay()
{
    return workUnderWay > 0;
}
