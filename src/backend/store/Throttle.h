#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace backend {

/// Counts one kind of event, such as a wrong password, by key, such as the account and the caller's address, and
/// says when a key has had its share. A key may have `burst` events at once and then one more in each `period`
/// divided by `burst`. At most `capacity` keys are kept: when a new one comes, the key nearest to a clean slate
/// goes, so that no caller can make the state grow. Safe to use from several threads.
class Throttle {
public:
    static constexpr std::size_t defaultCapacity = 50'000;

    /// What a key that goes for want of room leaves behind. A count that guards an account from everyone it does
    /// not know must not be made to forget by a flood of other keys, so every key that it does not hold then waits
    /// as long as the busiest that went, until that one would have been clean.
    enum class WhenFull { Forget, KeepWait };

    Throttle(int burst, std::chrono::seconds period, std::size_t capacity = defaultCapacity,
             WhenFull whenFull = WhenFull::Forget);

    /// How many seconds `key` must wait before its next event, or nothing when it need not.
    std::optional<int> wait(const std::string& key, std::int64_t now) const;
    void count(const std::string& key, std::int64_t now);
    /// Counts the event unless the key must wait, and then returns the wait.
    std::optional<int> take(const std::string& key, std::int64_t now);
    /// Takes back one event that was counted.
    void refund(const std::string& key, std::int64_t now);
    void forget(const std::string& key);

private:
    std::optional<int> waitLocked(const std::string& key, std::int64_t now) const;
    void countLocked(const std::string& key, std::int64_t now);

    std::int64_t _interval;
    std::int64_t _period;
    std::size_t _capacity;
    WhenFull _whenFull;
    mutable std::mutex _mutex;
    /// With `WhenFull::KeepWait`, when the busiest key that went for want of room is clean again.
    std::int64_t _goneCleanAt = 0;
    /// When each key is clean again, and the same ordered by that time.
    std::unordered_map<std::string, std::int64_t> _cleanAt;
    std::set<std::pair<std::int64_t, std::string>> _byTime;
};

} // namespace backend
