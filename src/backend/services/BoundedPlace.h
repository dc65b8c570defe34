#pragma once

#include "backend/api/Refusal.h"

#include <atomic>

namespace backend {

/// One of at most so many places for a costly step, taken while it lives. When all are taken, the call is refused at
/// once rather than queued, so that the step bounds what callers together can make the server spend on it.
class BoundedPlace {
public:
    BoundedPlace(std::atomic<int>& taken, int most, const Refusal& refusal) : _taken(taken)
    {
        if (_taken.fetch_add(1) >= most) {
            _taken.fetch_sub(1);
            throw refusal;
        }
    }
    ~BoundedPlace() { _taken.fetch_sub(1); }
    BoundedPlace(const BoundedPlace&) = delete;
    BoundedPlace& operator=(const BoundedPlace&) = delete;

private:
    std::atomic<int>& _taken;
};

} // namespace backend
