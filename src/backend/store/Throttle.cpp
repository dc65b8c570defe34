/*
 * Limits how often a key may act by keeping one time for each key, when its slate is clean, which
 * a counted event moves one interval later. The map and the time-ordered set hold the same pairs
 * and must change together, under the mutex that the public methods take before they call the
 * Locked helpers.
 */
#include "backend/store/Throttle.h"

#include <algorithm>

namespace backend {

// The burst must not be 0. Whole seconds round the period down: a burst of 7 in 60 seconds gives
// an interval of 8 and a period of 56.
Throttle::Throttle(int burst, std::chrono::seconds period, std::size_t capacity, WhenFull whenFull)
    : _interval(std::max<std::int64_t>(1, period.count() / burst)),
      _period(_interval * burst),
      _capacity(capacity),
      _whenFull(whenFull)
{
}

std::optional<int> Throttle::wait(const std::string& key, std::int64_t now) const
{
    const std::scoped_lock lock(_mutex);
    return waitLocked(key, now);
}

void Throttle::count(const std::string& key, std::int64_t now)
{
    const std::scoped_lock lock(_mutex);
    countLocked(key, now);
}

std::optional<int> Throttle::take(const std::string& key, std::int64_t now)
{
    // One lock spans the look and the count, so two threads cannot both take the last free event.
    const std::scoped_lock lock(_mutex);
    const auto wait = waitLocked(key, now);
    if (!wait)
        countLocked(key, now);
    return wait;
}

void Throttle::refund(const std::string& key, std::int64_t now)
{
    const std::scoped_lock lock(_mutex);
    const auto found = _cleanAt.find(key);
    if (found == _cleanAt.end())
        return;
    // The set finds the pair by its old time, so it goes before the time changes.
    _byTime.erase({found->second, key});
    found->second -= _interval;
    if (found->second <= now)
        _cleanAt.erase(found);
    else
        _byTime.emplace(found->second, key);
}

void Throttle::forget(const std::string& key)
{
    const std::scoped_lock lock(_mutex);
    if (const auto found = _cleanAt.find(key); found != _cleanAt.end()) {
        _byTime.erase({found->second, key});
        _cleanAt.erase(found);
    }
}

std::optional<int> Throttle::waitLocked(const std::string& key, std::int64_t now) const
{
    const auto found = _cleanAt.find(key);
    const std::int64_t cleanAt = found != _cleanAt.end() ? found->second : _goneCleanAt;
    // With 5 events in 60 seconds, five at time 100 make the key clean at 160, so it waits 160 +
    // 12 - 60 - 100 = 12.
    const std::int64_t wait = cleanAt + _interval - _period - now;
    return wait > 0 ? std::optional(static_cast<int>(wait)) : std::nullopt;
}

void Throttle::countLocked(const std::string& key, std::int64_t now)
{
    // Keys that are clean again hold nothing worth keeping.
    while (!_byTime.empty() && _byTime.begin()->first <= now) {
        _cleanAt.erase(_byTime.begin()->second);
        _byTime.erase(_byTime.begin());
    }
    // Under Forget this stays 0, and a new key starts from now.
    std::int64_t cleanAt = _goneCleanAt;
    if (const auto found = _cleanAt.find(key); found != _cleanAt.end()) {
        cleanAt = found->second;
        _byTime.erase({cleanAt, key});
    } else if (_cleanAt.size() >= _capacity) {
        if (_whenFull == WhenFull::KeepWait)
            _goneCleanAt = std::max(_goneCleanAt, _byTime.begin()->first);
        _cleanAt.erase(_byTime.begin()->second);
        _byTime.erase(_byTime.begin());
    }
    cleanAt = std::max(cleanAt, now) + _interval;
    _cleanAt[key] = cleanAt;
    _byTime.emplace(cleanAt, key);
}

} // namespace backend
