#include "backend/net/TurnQueue.h"

#include <algorithm>

namespace backend {
namespace {

constexpr TurnQueue::Charge leastCharge = std::chrono::nanoseconds(TurnQueue::leastCost).count();
/// The line of the callers that are new, which no caller's address can be.
const std::string newcomers = "\n";

} // namespace

bool TurnQueue::add(const std::string& caller, std::function<void()> job, Kind kind)
{
    auto entry = _callers.find(caller);
    const bool fresh = entry == _callers.end();
    if (kind == Kind::Hashing) {
        // A new caller's first job waits in the line of the new callers, its later ones in its own queue.
        const auto line = fresh ? _callers.find(newcomers) : entry;
        if (line != _callers.end() && line->second.hashingWaiting >= mostHashingWaiting)
            return false;
    }
    ++_queued;
    if (fresh) {
        // Its first job takes its turn among those of the other new callers; the rest wait behind it.
        Caller& each = _callers[caller];
        each.cost = _newcomerCost;
        each.isWaitingForFirst = true;
        _newCallers.push_back(caller);
        auto [line, made] = _callers.try_emplace(newcomers);
        if (made)
            line->second.cost = _newcomerCost;
        join(newcomers, line->second, {std::move(job), kind});
        return true;
    }
    Caller& each = entry->second;
    if (each.isWaitingForFirst) {
        each.hashingWaiting += kind == Kind::Hashing ? 1 : 0;
        each.waiting.push_back({std::move(job), kind});
        return true;
    }
    join(caller, each, {std::move(job), kind});
    return true;
}

void TurnQueue::join(const std::string& key, Caller& caller, Waiting job)
{
    unplace(key, caller);
    if (caller.waiting.empty()) {
        caller.charge = std::max(caller.charge, _level);
        caller.order = _nextOrder++;
    }
    caller.hashingWaiting += job.kind == Kind::Hashing ? 1 : 0;
    caller.waiting.push_back(std::move(job));
    place(key, caller);
}

bool TurnQueue::mayTakeCostly() const
{
    return !_costlyTurns.empty() && _costlyRunning < mostCostly;
}

bool TurnQueue::mayTakeHashing() const
{
    // Hashing is costly whoever asks for it, so that its threads leave cheap calls theirs.
    return !_hashingTurns.empty() && _hashingRunning < mostHashing && _costlyRunning < mostCostly;
}

bool TurnQueue::hasTurn() const
{
    return !_turns.empty() || mayTakeCostly() || mayTakeHashing();
}

TurnQueue::Taken TurnQueue::take()
{
    Taken taken;
    std::set<Place>* line = nullptr;
    for (auto [each, may] : {std::pair{&_turns, true}, std::pair{&_costlyTurns, mayTakeCostly()},
                             std::pair{&_hashingTurns, mayTakeHashing()}}) {
        if (may && !each->empty() && (!line || *each->begin() < *line->begin()))
            line = each;
    }
    taken.costly = line != &_turns;
    taken.hashing = line == &_hashingTurns;
    _costlyRunning += taken.costly ? 1 : 0;
    _hashingRunning += taken.hashing ? 1 : 0;
    const std::string key = std::get<std::string>(*line->begin());
    line->erase(line->begin());
    Caller& caller = _callers.at(key);
    taken.job = std::move(caller.waiting.front().job);
    caller.hashingWaiting -= taken.hashing ? 1 : 0;
    caller.waiting.pop_front();
    --_queued;
    // Charged at once, so that threads that come free together go to different callers.
    taken.expected = caller.cost;
    caller.charge += caller.cost;
    _level = std::max(_level, caller.charge);
    ++caller.running;
    place(key, caller);
    taken.caller = key;
    if (key == newcomers) {
        taken.isNew = true;
        taken.caller = std::move(_newCallers.front());
        _newCallers.pop_front();
        // Known from now on, though charged less than anyone, so that of those at rest it is the first forgotten:
        // a flood of new callers forgets nobody who has come twice.
        Caller& known = _callers.at(taken.caller);
        known.isWaitingForFirst = false;
        ++known.running;
        if (!known.waiting.empty()) {
            known.charge = std::max(known.charge, _level);
            known.order = _nextOrder++;
            place(taken.caller, known);
        }
    }
    return taken;
}

void TurnQueue::finished(const Taken& taken, Charge used)
{
    _costlyRunning -= taken.costly ? 1 : 0;
    _hashingRunning -= taken.hashing ? 1 : 0;
    const Charge cost = std::max(used, leastCharge);
    if (taken.isNew) {
        _newcomerCost = std::max(cost, _newcomerCost / 2);
        count(newcomers, cost, taken.expected);
    }
    count(taken.caller, cost, taken.expected);
    forgetResting();
}

void TurnQueue::count(const std::string& key, Charge cost, Charge expected)
{
    const auto entry = _callers.find(key);
    if (entry == _callers.end())
        return;
    Caller& caller = entry->second;
    unplace(key, caller);
    caller.charge += cost - expected;
    caller.cost = std::max(cost, caller.cost / 2);
    --caller.running;
    place(key, caller);
}

void TurnQueue::place(const std::string& key, Caller& caller)
{
    if (caller.isWaitingForFirst)
        return;
    const Place where{caller.charge + caller.cost, caller.order, key};
    if (!caller.waiting.empty())
        (caller.waiting.front().kind == Kind::Hashing ? _hashingTurns
         : isCostly(caller)                           ? _costlyTurns
                                                      : _turns)
            .insert(where);
    else if (caller.running == 0)
        _resting.insert(where);
}

void TurnQueue::unplace(const std::string& key, Caller& caller)
{
    const Place where{caller.charge + caller.cost, caller.order, key};
    _turns.erase(where);
    _costlyTurns.erase(where);
    _hashingTurns.erase(where);
    _resting.erase(where);
}

bool TurnQueue::isCostly(const Caller& caller) const
{
    return caller.cost > std::chrono::nanoseconds(costlyJob).count();
}

void TurnQueue::forgetResting()
{
    // Whoever rests at or below the level would come back at the level anyway, but keeps what its jobs cost until
    // so many others have been served since that it rests the least charged of all.
    while (_resting.size() > mostRemembered) {
        _callers.erase(std::get<std::string>(*_resting.begin()));
        _resting.erase(_resting.begin());
    }
}

} // namespace backend
