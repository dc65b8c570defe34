#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace backend {

/// Decides whose job a free thread takes next. It holds no lock and keeps no time of its own: its owner does both.
///
/// Callers take turns. Each has its own queue and is charged the time that its jobs keep a thread. The next job is
/// the one that would end first were each caller's jobs done one after another in that charge: the caller's charge
/// plus what its jobs have cost of late. Whenever a job is taken, the level rises to where that job would end, and a
/// caller that comes back after a pause starts no lower, with no credit for the pause. Callers who have not been
/// served yet take their turns as one, in the order that they came, expected to cost what new callers have cost of
/// late: however many addresses a flood comes from, it shares the threads with a returning caller as one caller
/// does. Callers whose jobs cost much of late share at most `mostCostly` threads, so that the others always find
/// one soon. Jobs that hash a password take at most `mostHashing` threads, counted among the costly: a caller whose
/// next job would hash waits for one of those places, holding no thread, and the places go by the same turns.
class TurnQueue {
public:
    using Charge = std::chrono::nanoseconds::rep;

    enum class Kind {
        Usual,
        /// Hashes a password, which holds 19 MiB for as long as it runs.
        Hashing,
    };

    /// Jobs of costly callers that run at once.
    static constexpr std::size_t mostCostly = 12;
    /// A caller whose jobs are expected to cost more than this is costly.
    static constexpr std::chrono::milliseconds costlyJob{20};
    /// The least that a job costs, and what a first job is expected to until new callers have been served: cheap
    /// calls take turns by their number.
    static constexpr std::chrono::milliseconds leastCost{1};
    /// Callers with nothing queued who are still remembered, beyond which the least charged is forgotten.
    static constexpr std::size_t mostRemembered = 4096;
    /// Jobs that hash a password and run at once.
    static constexpr std::size_t mostHashing = 4;
    /// Jobs that would hash a password and may wait in one caller's queue, or in the line of the new callers.
    static constexpr std::size_t mostHashingWaiting = 64;

    /// A job on its way to a thread, and what to count once it has run.
    struct Taken {
        std::function<void()> job;
        std::string caller;
        /// What the caller was charged as the job began.
        Charge expected = 0;
        bool costly = false;
        bool hashing = false;
        /// A job of a new caller, whose cost tells what the next new caller's may be.
        bool isNew = false;
    };

    /// Queues `job` behind the other jobs of `caller`, unless it would hash and `mostHashingWaiting` such jobs wait in
    /// its queue or its line already.
    bool add(const std::string& caller, std::function<void()> job, Kind kind = Kind::Usual);
    /// Whether `take` has a job to give.
    bool hasTurn() const;
    /// The next job; `hasTurn` must be true.
    Taken take();
    /// Counts a job that was taken and has taken `used` to run.
    void finished(const Taken& taken, Charge used);
    std::size_t queued() const { return _queued; }

private:
    struct Waiting {
        std::function<void()> job;
        Kind kind;
    };
    struct Caller {
        std::deque<Waiting> waiting;
        std::size_t hashingWaiting = 0;
        Charge charge = 0;
        /// What a job of this caller is expected to cost: the last one's, or half the one before when that was more.
        Charge cost = 0;
        /// Breaks ties in the lines and at rest: the first to join goes first.
        std::uint64_t order = 0;
        std::size_t running = 0;
        /// Its first job waits in the line of the new callers.
        bool isWaitingForFirst = false;
    };
    /// A caller's place in a line: where its next job would end, its order, and its key.
    using Place = std::tuple<Charge, std::uint64_t, std::string>;

    /// Queues `job` for the caller or the line at `key`, which takes its turn from the level if it had none.
    void join(const std::string& key, Caller& caller, Waiting job);
    /// Puts a caller in line for a turn, or at rest when it has nothing queued.
    void place(const std::string& key, Caller& caller);
    void unplace(const std::string& key, Caller& caller);
    bool isCostly(const Caller& caller) const;
    bool mayTakeCostly() const;
    bool mayTakeHashing() const;
    /// Counts a job of the caller or the line at `key` that cost `cost`, where `expected` was charged.
    void count(const std::string& key, Charge cost, Charge expected);
    /// Forgets the least charged callers at rest beyond `mostRemembered`.
    void forgetResting();

    /// The callers, and the line of those that are new, as one.
    std::unordered_map<std::string, Caller> _callers;
    /// Whose each job in that line is, in order.
    std::deque<std::string> _newCallers;
    /// The callers that have jobs queued, cheap and costly apart, and those whose next job would hash.
    std::set<Place> _turns;
    std::set<Place> _costlyTurns;
    std::set<Place> _hashingTurns;
    std::size_t _costlyRunning = 0;
    std::size_t _hashingRunning = 0;
    /// The callers with nothing queued, least charged first, so that their charge still counts when it is beyond the
    /// level, and so that a caller who returns soon is known by what its jobs cost.
    std::set<Place> _resting;
    /// Where the job taken last would end, as it began: a caller that joins the line starts no lower.
    Charge _level = 0;
    /// What a new caller's first job is expected to cost.
    Charge _newcomerCost = std::chrono::nanoseconds(leastCost).count();
    std::uint64_t _nextOrder = 0;
    std::size_t _queued = 0;
};

} // namespace backend
