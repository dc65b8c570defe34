#include "backend/net/MemoryBudget.h"

namespace backend {
namespace {

/// How many of the addresses that hold the most a share looks through for one to shed.
constexpr int sheddingSearch = 64;
/// Short calls have this part of the total beyond it. Shed connections give their bytes back once their threads have
/// closed them, and a newcomer ends no more while this part of the total is still on its way back.
constexpr std::size_t reservePart = 8;
constexpr std::size_t overdraftPart = 8;

} // namespace

MemoryBudget::MemoryBudget(std::size_t perAddress, std::size_t total, std::size_t shortCall)
    : _perAddress(perAddress), _total(total), _shortCall(shortCall)
{
}

std::size_t MemoryBudget::ceilingFor(std::size_t bytes) const
{
    return bytes <= _shortCall ? _total + _total / reservePart : _total;
}

std::size_t MemoryBudget::total() const
{
    const std::scoped_lock lock(_mutex);
    return _heldInAll;
}

MemoryBudget::Share::Share(std::shared_ptr<MemoryBudget> budget, std::string address)
    : _keeping(std::move(budget)), _budget(*_keeping), _address(std::move(address))
{
}

MemoryBudget::Share::~Share()
{
    if (!_place)
        return;
    const std::scoped_lock lock(_budget._mutex);
    _budget.unlist(*this);
    apply(0);
    if (--(*_place)->second.shares == 0)
        _budget._addresses.erase(*_place);
}

MemoryBudget::Address& MemoryBudget::Share::address()
{
    if (!_place) {
        _place = _budget._addresses.try_emplace(_address).first;
        ++(*_place)->second.shares;
    }
    return (*_place)->second;
}

void MemoryBudget::Share::apply(std::size_t bytes)
{
    if (bytes == _held)
        return;
    Address& address = this->address();
    const std::string* key = &(*_place)->first;
    const std::size_t before = address.bytes;
    address.bytes = address.bytes - _held + bytes;
    // Every call moves its address in the ranking a few times, so the node moves with it rather than going back to
    // the heap.
    auto& ranking = _budget._ranking;
    if (before == 0) {
        ranking.insert({address.bytes, key});
    } else if (auto node = ranking.extract({before, key}); address.bytes > 0) {
        node.value().first = address.bytes;
        ranking.insert(std::move(node));
    }
    if (_listing == Listing::Leaving)
        _budget._leaving = _budget._leaving - _held + bytes;
    _budget._heldInAll = _budget._heldInAll - _held + bytes;
    _held = bytes;
}

bool MemoryBudget::Share::resize(std::size_t bytes)
{
    if (bytes == _held)
        return true;
    std::vector<std::function<void()>> shed;
    {
        const std::scoped_lock lock(_budget._mutex);
        if (bytes > _held) {
            const std::size_t more = bytes - _held;
            const std::size_t addressWouldHold = address().bytes + more;
            if (addressWouldHold > _budget._perAddress)
                return false;
            const std::size_t ceiling = _budget.ceilingFor(bytes);
            if (_budget._heldInAll + more > ceiling && !_budget.makeRoom(more, ceiling, addressWouldHold, shed))
                return false;
        }
        apply(bytes);
    }
    for (const auto& end : shed)
        end();
    return true;
}

void MemoryBudget::Share::force(std::size_t bytes)
{
    if (bytes == _held)
        return;
    const std::scoped_lock lock(_budget._mutex);
    apply(bytes);
}

bool MemoryBudget::Share::isSpent() const
{
    const std::scoped_lock lock(_budget._mutex);
    const std::size_t addressHolds = _place ? (*_place)->second.bytes : 0;
    return addressHolds > _budget._perAddress || _budget._heldInAll - _budget._leaving > _budget.ceilingFor(_held);
}

void MemoryBudget::Share::await(std::function<void()> shed)
{
    const std::scoped_lock lock(_budget._mutex);
    _budget.unlist(*this);
    _shed = std::move(shed);
    auto& waiting = address().waiting;
    _position = waiting.insert(waiting.end(), this);
    _listing = Listing::Waiting;
}

void MemoryBudget::Share::keep()
{
    // Only this connection lists itself, so a share that is apart now stays so.
    if (_listing == Listing::Apart)
        return;
    const std::scoped_lock lock(_budget._mutex);
    _budget.unlist(*this);
}

bool MemoryBudget::makeRoom(std::size_t more, std::size_t ceiling, std::size_t callerHolds,
                            std::vector<std::function<void()>>& shed)
{
    const std::size_t wouldHold = _heldInAll + more;
    if (wouldHold <= ceiling + _leaving)
        return true;
    // Once an eighth of the total is on its way back, newcomers wait for it rather than end more.
    if (_leaving >= _total / overdraftPart && _leaving > 0)
        return false;
    const std::size_t missing = wouldHold - ceiling - _leaving;
    // The oldest waiting shares of the addresses that hold the most, until what they hold is enough: any one of
    // them, a request that waits for its bytes or a reply that waits for its reader, may be ended.
    std::vector<Share*> chosen;
    std::size_t found = 0;
    int searched = 0;
    for (auto each = _ranking.rbegin(); each != _ranking.rend() && searched < sheddingSearch && found < missing;
         ++each, ++searched) {
        if (each->first <= callerHolds)
            break;
        for (Share* share : _addresses.find(*each->second)->second.waiting) {
            if (share->_held == 0)
                continue;
            chosen.push_back(share);
            found += share->_held;
            if (found >= missing)
                break;
        }
    }
    if (found < missing)
        return false;
    for (Share* share : chosen) {
        shed.push_back(std::move(share->_shed));
        unlist(*share);
        share->_listing = Share::Listing::Leaving;
        _leaving += share->_held;
    }
    return true;
}

void MemoryBudget::unlist(Share& share)
{
    switch (share._listing.exchange(Share::Listing::Apart)) {
    case Share::Listing::Waiting: (*share._place)->second.waiting.erase(share._position); break;
    case Share::Listing::Leaving: _leaving -= share._held; break;
    case Share::Listing::Apart: break;
    }
}

} // namespace backend
