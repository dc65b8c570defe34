#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

/// Counts the bytes that the connections hold for their requests and replies, for each caller's address and in all,
/// so that no mix of callers can make the server hold more than the two budgets allow. When all of the total is
/// taken, a connection ends the oldest waiting ones of the addresses that hold the most, if they hold more than its
/// own address would, until what they hold makes room, and counts their bytes out as they close. A short call, one
/// that holds no more than `shortCall`, may go an eighth past the total, into a reserve of its own: strangers who fill
/// the budget with long bodies that wait for a worker, which cannot be shed, keep no short call out, and strangers
/// who fill the reserve with requests that wait for their bytes are shed for it. While an eighth of the total is on
/// its way back from shed connections, no more are shed.
class MemoryBudget {
public:
    class Share;

private:
    struct Address {
        std::size_t bytes = 0;
        int shares = 0;
        /// Its shares that may be shed, oldest first.
        std::list<Share*> waiting;
    };
    using Place = std::map<std::string, Address>::iterator;

public:
    MemoryBudget(std::size_t perAddress, std::size_t total, std::size_t shortCall = 0);

    /// What one connection holds. It gives everything back when it goes, and keeps the budget until then. Its address
    /// is counted from the first bytes that it holds or its first wait, so that a connection takes the budget's lock
    /// only as often as it must.
    class Share {
    public:
        Share(std::shared_ptr<MemoryBudget> budget, std::string address);
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share();

        /// Holds `bytes` in all, if both budgets have room for what this adds.
        bool resize(std::size_t bytes);
        /// Holds `bytes` in all, with or without room: for what has been built already and is about to go out.
        void force(std::size_t bytes);
        /// Whether what was forced has taken the address or the whole server past its budget.
        bool isSpent() const;
        std::size_t held() const { return _held; }

        /// Until `keep`, the connection may be shed to make room; `shed` then ends it, from any thread.
        void await(std::function<void()> shed);
        void keep();

    private:
        friend class MemoryBudget;
        /// Counts the share for its address, under the budget's lock, if it is not counted yet.
        Address& address();
        void apply(std::size_t bytes);

        std::shared_ptr<MemoryBudget> _keeping;
        MemoryBudget& _budget;
        std::string _address;
        std::optional<Place> _place;
        std::size_t _held = 0;
        std::function<void()> _shed;
        std::list<Share*>::iterator _position;
        /// Only its own connection lists the share, under the lock. Any thread that sheds it turns it from waiting
        /// to leaving under the lock, and a share that is kept or waits again, because its request came whole
        /// before its close ran, is leaving no more.
        enum class Listing : std::uint8_t { Apart, Waiting, Leaving };
        std::atomic<Listing> _listing = Listing::Apart;
    };

    std::size_t total() const;

private:
    /// Whether `ceiling` has room for `more`, counting out the bytes of shed shares, once the oldest waiting shares
    /// of the addresses that hold more than `callerHolds` are shed if need be; their ends are then in `shed`.
    bool makeRoom(std::size_t more, std::size_t ceiling, std::size_t callerHolds,
                  std::vector<std::function<void()>>& shed);
    /// How far the total, less what shed shares still hold, may go for a share that would hold `bytes`.
    std::size_t ceilingFor(std::size_t bytes) const;
    void unlist(Share& share);

    std::size_t _perAddress;
    std::size_t _total;
    std::size_t _shortCall;
    mutable std::mutex _mutex;
    std::size_t _heldInAll = 0;
    /// What the shed shares still hold.
    std::size_t _leaving = 0;
    /// Each address that holds a connection.
    std::map<std::string, Address> _addresses;
    /// The addresses that hold bytes, by how many, most last.
    std::set<std::pair<std::size_t, const std::string*>> _ranking;
};

} // namespace backend
