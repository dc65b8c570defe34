#pragma once

#include "backend/net/Descriptor.h"
#include "backend/net/StopSignal.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace backend {

/// Accepts TCP connections and watches them all on one thread, which sleeps while none has anything to read.
/// A connection that never sends a byte is closed after a while.
class Listener {
public:
    /// Is given a non-blocking connection that has bytes or has ended. Returns it to have it watched further.
    using Handler = std::function<Descriptor(Descriptor connection)>;

    Listener(const std::string& address, int port, Handler onReadable);
    ~Listener();

    int port() const { return _port; }

private:
    using Clock = std::chrono::steady_clock;

    void run();
    void acceptOne();
    bool addToPoll(int number);
    void watch(Descriptor connection);
    Descriptor release(int number);
    void closeSilentConnections();

    Handler _onReadable;
    Descriptor _socket;
    int _port;
    Descriptor _poll;
    StopSignal _stop;
    std::map<int, Descriptor> _connections;
    std::map<int, Clock::time_point> _silentSince;
    std::thread _thread;
};

} // namespace backend
