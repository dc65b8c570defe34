#pragma once

#include <functional>

using WaiterDel = std::function<void()>;

/// A result that may be there already or come later. Its producer and its consumer share it; the consumer goes on
/// by itself when it is ready, and otherwise leaves a callback.
class Waiter {
public:
    bool isReady() const { return _isReady; }

    void setReady(bool ready)
    {
        _isReady = ready;
        if (ready && del)
            WaiterDel{del}();
    }

    /// Never calls the callback, even when the result is there.
    void setDel(WaiterDel callback) { del = std::move(callback); }

private:
    WaiterDel del;
    bool _isReady = false;
};
