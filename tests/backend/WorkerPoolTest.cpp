/*
 * Checks by timing that a WorkerPool shares its threads fairly between callers and that a job
 * waiting aside gives its thread up. Both tests crowd the pool first, then queue one probe job for
 * a caller with no other work and wait on a future for its start.
 */
#include "backend/net/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Queues a job for `caller` and returns when it starts.
std::future<Clock::time_point> startOf(WorkerPool& pool, const std::string& caller)
{
    // A promise cannot be copied, so the job shares it through a pointer, which also keeps it
    // alive after this function has returned.
    auto started = std::make_shared<std::promise<Clock::time_point>>();
    pool.add(caller, [started] { started->set_value(Clock::now()); });
    return started->get_future();
}

TEST(WorkerPool, ACallerWithAQueueOfJobsDelaysAnotherByAboutOne)
{
    std::atomic<int> done = 0;
    WorkerPool pool;
    for (int job = 0; job < 200; ++job) {
        pool.add(job % 2 ? "flood" : "flood from a second address", [&done] {
            std::this_thread::sleep_for(20ms);
            ++done;
        });
    }
    std::this_thread::sleep_for(50ms);
    const auto queued = Clock::now();
    auto honest = startOf(pool, "honest");
    ASSERT_EQ(honest.wait_for(5s), std::future_status::ready);
    EXPECT_LT(honest.get() - queued, 100ms) << "all in one line would wait 250 ms";
    // Jobs of the flood must still be unfinished, or the probe would only have met an idle pool.
    EXPECT_LT(done, 200);
}

TEST(WorkerPool, AJobThatWaitsAsideLeavesItsThreadToOthers)
{
    std::latch release(1);
    std::atomic<int> waiting = 0;
    WorkerPool pool;
    for (std::size_t job = 0; job < WorkerPool::mostThreads; ++job) {
        pool.add("slow service " + std::to_string(job), [&] {
            ++waiting;
            const WorkerPool::Aside aside;
            release.wait();
        });
    }
    auto other = startOf(pool, "honest");
    EXPECT_EQ(other.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(waiting, static_cast<int>(WorkerPool::mostThreads));
    release.count_down();
}

} // namespace
} // namespace backend::testing
