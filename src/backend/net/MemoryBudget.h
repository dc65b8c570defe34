#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace backend {

/// Counts the bytes that the connections hold for their requests and replies, for each caller's address and in all,
/// so that no mix of callers can make the server hold more than the two budgets allow. When all of the total is
/// taken, a connection ends the oldest waiting one of the address that holds the most, if that is more than its own
/// address would. A short call, one that holds no more than `shortCall`, may go past the total into a reserve of its
/// own, an eighth of the total beyond the overdraft of shedding: strangers who fill the budget with long bodies that
/// wait for a worker, which cannot be shed, keep no short call out.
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
        /// Set only by its own connection, under the lock, and cleared under it by any thread that sheds it.
        std::atomic<bool> _listed = false;
        /// Shed, and about to give its bytes back.
        bool _leaving = false;
    };

    std::size_t total() const;

private:
    /// Whether the total has room for `more`, counting out the bytes of shed shares, once a waiting share of an
    /// address that holds more than `callerHolds` is shed if need be; that one is then in `shed`.
    bool makeRoom(std::size_t more, std::size_t callerHolds, std::function<void()>& shed);
    /// How far the total may go for a share that would hold `bytes`, without shedding.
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
