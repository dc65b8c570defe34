#include "backend/net/TurnQueue.h"

#include <algorithm>

namespace backend {
namespace {

constexpr TurnQueue::Charge leastCharge = std::chrono::nanoseconds(TurnQueue::leastCost).count();

} // namespace

void TurnQueue::add(const std::string& caller, std::function<void()> job)
{
    auto [entry, fresh] = _callers.try_emplace(caller);
    Caller& each = entry->second;
    if (fresh)
        each.cost = _newcomerCost;
    else
        unplace(caller, each);
    if (each.waiting.empty()) {
        each.charge = std::max(each.charge, _level);
        each.order = _nextOrder++;
    }
    each.waiting.push_back(std::move(job));
    ++_queued;
    place(caller, each);
}

bool TurnQueue::mayTakeCostly() const
{
    return !_costlyTurns.empty() && _costlyRunning < mostCostly;
}

bool TurnQueue::hasTurn() const
{
    return !_turns.empty() || mayTakeCostly();
}

TurnQueue::Taken TurnQueue::take()
{
    Taken taken;
    std::set<Place>& line =
        mayTakeCostly() && (_turns.empty() || *_costlyTurns.begin() < *_turns.begin()) ? _costlyTurns : _turns;
    taken.costly = &line == &_costlyTurns;
    _costlyRunning += taken.costly ? 1 : 0;
    taken.caller = std::get<std::string>(*line.begin());
    line.erase(line.begin());
    Caller& caller = _callers.at(taken.caller);
    taken.job = std::move(caller.waiting.front());
    caller.waiting.pop_front();
    --_queued;
    taken.first = std::exchange(caller.isNew, false);
    // Charged at once, so that threads that come free together go to different callers.
    taken.expected = caller.cost;
    caller.charge += caller.cost;
    _level = std::max(_level, caller.charge);
    ++caller.running;
    place(taken.caller, caller);
    return taken;
}

void TurnQueue::finished(const Taken& taken, Charge used)
{
    _costlyRunning -= taken.costly ? 1 : 0;
    const Charge cost = std::max(used, leastCharge);
    if (taken.first)
        _newcomerCost = std::max(cost, _newcomerCost / 2);
    const auto entry = _callers.find(taken.caller);
    if (entry == _callers.end())
        return;
    Caller& caller = entry->second;
    unplace(taken.caller, caller);
    caller.charge += cost - taken.expected;
    caller.cost = std::max(cost, caller.cost / 2);
    --caller.running;
    place(taken.caller, caller);
    forgetResting();
}

void TurnQueue::place(const std::string& key, Caller& caller)
{
    const Place where{caller.charge + caller.cost, caller.order, key};
    if (!caller.waiting.empty())
        (isCostly(caller) ? _costlyTurns : _turns).insert(where);
    else if (caller.running == 0)
        _resting.insert(where);
}

void TurnQueue::unplace(const std::string& key, Caller& caller)
{
    const Place where{caller.charge + caller.cost, caller.order, key};
    _turns.erase(where);
    _costlyTurns.erase(where);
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
