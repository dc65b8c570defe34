#include "backend/net/TurnQueue.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using Charge = TurnQueue::Charge;

constexpr Charge ms(std::chrono::milliseconds span)
{
    return std::chrono::nanoseconds(span).count();
}

/// Sixteen threads on a clock of its own, which take the jobs that a `TurnQueue` gives them and count, for each job,
/// how long it waited once it was first in its caller's queue, checking on each step what must always hold.
class Threads {
public:
    static constexpr std::size_t count = 16;

    struct Job {
        std::string caller;
        Charge cost = 0;
        /// When it was added, and when it was first in its caller's queue.
        Charge added = 0;
        Charge first = -1;
        Charge started = -1;
        /// Whether its caller's calls had been cheap of late when it was first in its queue.
        bool cheap = false;
        bool hashing = false;
    };

    /// Adds a job for `caller` that will keep a thread for `cost`; -1 when the queue refuses it.
    int add(const std::string& caller, Charge cost, TurnQueue::Kind kind = TurnQueue::Kind::Usual)
    {
        const int id = static_cast<int>(_jobs.size());
        if (!_turns.add(caller, [this, id] { _startedNow = id; }, kind))
            return -1;
        _jobs.push_back({caller, cost, _now});
        _jobs.back().hashing = kind == TurnQueue::Kind::Hashing;
        auto& waiting = _waiting[caller];
        waiting.push_back(id);
        if (waiting.size() == 1 && _runningOf[caller] == 0)
            markFirst(caller);
        return id;
    }

    /// Gives free threads their jobs, then moves the clock to where the next job ends and counts it.
    void step()
    {
        fill();
        if (_running.empty())
            return;
        const auto next = std::ranges::min_element(_running, {}, &Running::ends);
        _now = next->ends;
        const Running done = std::move(*next);
        _running.erase(next);
        _costly -= done.taken.costly ? 1 : 0;
        _hashing -= done.taken.hashing ? 1 : 0;
        --_runningOf[done.taken.caller];
        _turns.finished(done.taken, _jobs[done.job].cost);
        // As a caller's cost is expected to be: the last one's, or half the one before when that was more.
        auto& estimate = _estimates[done.taken.caller];
        estimate = std::max(_jobs[done.job].cost, estimate / 2);
        markFirst(done.taken.caller);
        fill();
        _finished.push_back(done.job);
    }

    bool idle() const { return _running.empty() && _turns.queued() == 0; }
    Charge now() const { return _now; }
    const Job& job(int id) const { return _jobs[id]; }
    const std::vector<Job>& jobs() const { return _jobs; }
    /// The jobs that have ended since the last call.
    std::vector<int> finished() { return std::exchange(_finished, {}); }
    std::size_t mostCostlyAtOnce() const { return _mostCostly; }
    std::size_t mostHashingAtOnce() const { return _mostHashing; }

private:
    struct Running {
        TurnQueue::Taken taken;
        int job;
        Charge ends;
    };

    void fill()
    {
        while (_running.size() < count && _turns.hasTurn()) {
            TurnQueue::Taken taken = _turns.take();
            _startedNow = -1;
            taken.job();
            ASSERT_GE(_startedNow, 0);
            auto& waiting = _waiting[taken.caller];
            ASSERT_FALSE(waiting.empty());
            ASSERT_EQ(waiting.front(), _startedNow) << "a caller's jobs run in the order that they came";
            waiting.pop_front();
            Job& started = _jobs[_startedNow];
            started.started = _now;
            if (started.first < 0)
                mark(started);
            ++_runningOf[taken.caller];
            ASSERT_EQ(taken.hashing, started.hashing) << "a job that hashes is counted as one";
            _costly += taken.costly ? 1 : 0;
            _hashing += taken.hashing ? 1 : 0;
            _mostCostly = std::max(_mostCostly, _costly);
            _mostHashing = std::max(_mostHashing, _hashing);
            ASSERT_LE(_costly, TurnQueue::mostCostly);
            ASSERT_LE(_hashing, TurnQueue::mostHashing);
            ASSERT_TRUE(!taken.hashing || taken.costly) << "hashing leaves cheap calls their threads";
            taken.job = nullptr;
            _running.push_back({std::move(taken), _startedNow, _now + started.cost});
        }
        EXPECT_TRUE(_running.size() == count || _turns.queued() == 0 || _costly == TurnQueue::mostCostly ||
                    _hashing == TurnQueue::mostHashing)
            << "a thread is free while jobs wait";
    }

    /// A caller's next job is first in its queue once its last has ended, as a caller that waits for its answer
    /// sees it.
    void markFirst(const std::string& caller)
    {
        const auto& waiting = _waiting[caller];
        if (!waiting.empty() && _runningOf[caller] == 0 && _jobs[waiting.front()].first < 0)
            mark(_jobs[waiting.front()]);
    }

    void mark(Job& job)
    {
        job.first = _now;
        const auto estimate = _estimates.find(job.caller);
        job.cheap = estimate != _estimates.end() && estimate->second <= ms(TurnQueue::costlyJob);
    }

    TurnQueue _turns;
    Charge _now = 0;
    std::vector<Job> _jobs;
    std::map<std::string, std::deque<int>> _waiting;
    std::map<std::string, int> _runningOf;
    std::map<std::string, Charge> _estimates;
    std::vector<Running> _running;
    std::vector<int> _finished;
    int _startedNow = -1;
    std::size_t _costly = 0;
    std::size_t _mostCostly = 0;
    std::size_t _hashing = 0;
    std::size_t _mostHashing = 0;
};

/// The longest that any of `calls` added from `from` on waited to start, those still waiting included.
Charge longestWaitFrom(const Threads& threads, const std::vector<int>& calls, Charge from)
{
    Charge longest = 0;
    for (const int call : calls) {
        const auto& job = threads.job(call);
        if (job.added >= from)
            longest = std::max(longest, (job.started < 0 ? threads.now() : job.started) - job.added);
    }
    return longest;
}

TEST(TurnQueue, NewCallersWhoseFirstCallsAreCostlyDelayAReturningCallerByAboutOneCall)
{
    // 384 callers that each call once, from an address not seen before, and call again from another as soon as they
    // are answered: password registrations at 30 ms each. An honest caller calls every 100 ms, at 5 ms a call.
    Threads threads;
    std::vector<int> honest{threads.add("honest", ms(5ms))};
    Charge nextHonest = ms(100ms);
    int newcomers = 0;
    const auto newcomer = [&] { threads.add("new " + std::to_string(newcomers++), ms(30ms)); };
    for (int each = 0; each < 384; ++each)
        newcomer();
    while (threads.now() < ms(10s) && !HasFatalFailure()) {
        if (threads.now() >= nextHonest && (honest.empty() || threads.job(honest.back()).started >= 0)) {
            honest.push_back(threads.add("honest", ms(5ms)));
            nextHonest = threads.now() + ms(100ms);
        }
        threads.step();
        for (const int done : threads.finished()) {
            if (threads.job(done).caller != "honest")
                newcomer();
        }
    }
    ASSERT_GT(honest.size(), 50u);
    // The first of them are expected to be cheap, as nobody new has been served yet, and take their turns before
    // the honest caller's: from then on it waits for none.
    const Charge longest = longestWaitFrom(threads, honest, ms(1s));
    EXPECT_LE(longest, ms(30ms)) << "no longer than one registration takes";
    EXPECT_EQ(threads.mostCostlyAtOnce(), TurnQueue::mostCostly) << "new callers' costly calls share 12 threads";
}

TEST(TurnQueue, AReturningCallerWhoseCallHashesWaitsForAboutOneHashDuringAFloodOfNewCallersThatHash)
{
    // 384 callers that each register once from an address not seen before, and again from another as soon as they
    // are answered, at 40 ms a hash. An honest caller logs in every 100 ms, which hashes too.
    Threads threads;
    constexpr auto hash = 40ms;
    const auto hashing = TurnQueue::Kind::Hashing;
    std::vector<int> honest{threads.add("honest", ms(hash), hashing)};
    Charge nextHonest = ms(100ms);
    int newcomers = 0;
    const auto newcomer = [&] { return threads.add("new " + std::to_string(newcomers++), ms(hash), hashing); };
    // Those that are refused try again.
    int retrying = 0;
    for (int each = 0; each < 384; ++each)
        retrying += newcomer() < 0 ? 1 : 0;
    EXPECT_EQ(retrying, 385 - static_cast<int>(TurnQueue::mostHashingWaiting))
        << "the line of the new callers is full, with the honest caller's first call in it";
    // The flood's callers try again as soon as they are answered or refused.
    while (threads.now() < ms(5s) && !HasFatalFailure()) {
        while (retrying > 0 && newcomer() >= 0)
            --retrying;
        if (threads.now() >= nextHonest && threads.job(honest.back()).started >= 0) {
            honest.push_back(threads.add("honest", ms(hash), hashing));
            ASSERT_GE(honest.back(), 0) << "a caller with nothing waiting is never refused";
            nextHonest = threads.now() + ms(100ms);
        }
        threads.step();
        for (const int done : threads.finished())
            retrying += threads.job(done).caller != "honest" ? 1 : 0;
    }
    ASSERT_GT(honest.size(), 30u);
    const Charge longest = longestWaitFrom(threads, honest, ms(1s));
    EXPECT_LE(longest, ms(hash)) << "no longer than one hash takes";
    EXPECT_EQ(threads.mostHashingAtOnce(), TurnQueue::mostHashing);
}

TEST(TurnQueue, OnlySoManyCallsThatHashWaitInOneLineAndOnlyFourRun)
{
    TurnQueue turns;
    const auto hashing = TurnQueue::Kind::Hashing;
    for (const std::string caller : {"known", "other known"}) {
        ASSERT_TRUE(turns.add(caller, [] {}));
        turns.finished(turns.take(), 1);
    }
    // A caller who has been served, and the line of those who have not, each hold so many.
    for (std::size_t each = 0; each < TurnQueue::mostHashingWaiting; ++each) {
        ASSERT_TRUE(turns.add("known", [] {}, hashing));
        ASSERT_TRUE(turns.add("new " + std::to_string(each), [] {}, hashing));
    }
    EXPECT_FALSE(turns.add("known", [] {}, hashing));
    EXPECT_FALSE(turns.add("another new", [] {}, hashing));
    EXPECT_TRUE(turns.add("known", [] {})) << "a call that does not hash still waits";
    EXPECT_TRUE(turns.add("other known", [] {}, hashing)) << "a line of its own";
    std::vector<TurnQueue::Taken> running;
    while (turns.hasTurn())
        running.push_back(turns.take());
    EXPECT_EQ(running.size(), TurnQueue::mostHashing);
    EXPECT_TRUE(std::ranges::all_of(running, &TurnQueue::Taken::hashing));
    EXPECT_TRUE(std::ranges::any_of(running, [](const auto& each) { return each.caller.starts_with("new "); }));
    EXPECT_TRUE(turns.add("another new", [] {}, hashing)) << "once one is taken, the line has room again";
    turns.finished(running.front(), 1);
    EXPECT_TRUE(turns.hasTurn()) << "a place for another";
}

TEST(TurnQueue, RandomCallersAreAllServedAndNoneWaitsWithoutEnd)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
        // Known callers, some cheap and some costly, who call again after a pause or at once. Some send many calls
        // at a time, which then wait for each other; the rest send one. Some calls of some callers hash a password.
        struct Known {
            std::string name;
            Charge cost;
            Charge pause;
            int mostAtOnce;
            int hashingInTen;
        };
        std::vector<Known> known;
        for (int each = 0; each < pick(2, 24); ++each) {
            const bool costly = pick(0, 2) == 0;
            known.push_back({"known " + std::to_string(each),
                             ms(std::chrono::milliseconds(costly ? pick(21, 80) : pick(1, 5))),
                             ms(std::chrono::milliseconds(pick(0, 1) == 0 ? 0 : pick(1, 200))),
                             pick(0, 3) == 0 ? 20 : 1, pick(0, 2) == 0 ? pick(1, 10) : 0});
        }
        const auto kindOf = [&](int hashingInTen) {
            return pick(1, 10) <= hashingInTen ? TurnQueue::Kind::Hashing : TurnQueue::Kind::Usual;
        };
        // New callers who each call once and, once answered, call again from another address, more of them each
        // millisecond up to so many at once, at much the same cost, and some of them hash.
        const int newAtOnce = pick(0, 400);
        const int newCost = pick(1, 60);
        const int newHashingInTen = pick(0, 1) == 0 ? 0 : pick(1, 10);

        const Charge span = ms(1s);
        Threads threads;
        std::map<std::string, Charge> nextCall;
        std::map<std::string, Charge> pauses;
        std::set<std::string> oneAtATime;
        for (const Known& caller : known) {
            if (caller.mostAtOnce == 1)
                oneAtATime.insert(caller.name);
            nextCall[caller.name] = 0;
            pauses[caller.name] = caller.pause;
        }
        int newcomers = 0;
        int newWaiting = 0;
        const auto newcomer = [&] {
            const Charge cost = ms(std::chrono::milliseconds(newCost)) * pick(90, 110) / 100;
            if (threads.add("new " + std::to_string(newcomers++), cost, kindOf(newHashingInTen)) >= 0)
                ++newWaiting;
        };
        while (threads.now() < span && !HasFailure()) {
            if (newWaiting < newAtOnce && threads.now() >= ms(std::chrono::milliseconds(newcomers)))
                newcomer();
            for (const Known& caller : known) {
                // A caller who is not waiting for an answer may call again, sometimes with many calls at once.
                auto& next = nextCall[caller.name];
                if (next >= 0 && threads.now() >= next) {
                    for (int call = pick(1, caller.mostAtOnce); call > 0; --call) {
                        const Charge cost = pick(0, 9) == 0 ? ms(std::chrono::milliseconds(pick(1, 100))) : caller.cost;
                        // Only a caller that sends many at once can have so many waiting to hash that one is refused.
                        if (threads.add(caller.name, cost, kindOf(caller.hashingInTen)) < 0)
                            ASSERT_GT(caller.mostAtOnce, 1);
                    }
                    next = -1;
                }
            }
            const Charge before = threads.now();
            threads.step();
            if (threads.now() == before)
                threads.add("clock", ms(1ms));
            for (const int done : threads.finished()) {
                const std::string& caller = threads.job(done).caller;
                if (caller.starts_with("new "))
                    --newWaiting;
                else if (nextCall.contains(caller))
                    nextCall[caller] = threads.now() + pauses[caller];
            }
        }
        while (!threads.idle() && !HasFailure())
            threads.step();
        Charge longest = 0;
        Charge longestCheap = 0;
        Charge longestHashing = 0;
        for (const auto& job : threads.jobs()) {
            ASSERT_GE(job.started, 0) << job.caller << " was never served";
            Charge& most = job.hashing ? longestHashing : job.cheap ? longestCheap : longest;
            if (oneAtATime.contains(job.caller))
                most = std::max(most, job.started - job.first);
        }
        // A known caller waits for about as long as each caller takes with calls as costly as its own: its turn may
        // end up to 100 ms beyond the level, and every other caller may go as far meanwhile, shared by 12 threads.
        const auto turnOf = [](std::size_t callers, std::size_t threads) {
            return 2 * static_cast<Charge>(callers + 1) * ms(100ms) / static_cast<Charge>(threads) + ms(100ms);
        };
        EXPECT_LE(std::max(longest, longestCheap), turnOf(known.size() + newAtOnce, TurnQueue::mostCostly))
            << known.size() << " known callers and " << newAtOnce << " new ones at once";
        // A call that hashes waits for one of its few places, which go by the same turns.
        EXPECT_LE(longestHashing, turnOf(known.size() + newAtOnce, TurnQueue::mostHashing))
            << known.size() << " known callers and " << newAtOnce << " new ones at once";

        // When the new callers' calls are costly, however many they are, a caller whose calls have been cheap waits
        // only for the others whose calls have been cheap, on the threads that the costly leave.
        if (newCost * 9 / 10 > TurnQueue::costlyJob.count()) {
            EXPECT_LE(longestCheap, turnOf(known.size(), Threads::count - TurnQueue::mostCostly))
                << known.size() << " known callers and " << newAtOnce << " new ones at once";
        }
    }
}

} // namespace
} // namespace backend::testing
