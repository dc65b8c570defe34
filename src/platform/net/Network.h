#pragma once

#include "engine/scene/Shared.h"

#include <QString>

#include <functional>

/// What the device knows about its connection.
class Network : public Shared<Network> {
public:
    /// The echo time that stands for no answer.
    static constexpr int noEcho = -1;

    static std::shared_ptr<Network> create();
    virtual ~Network() = default;

    /// Whether the name or numeric address means this machine.
    static bool isLoopback(const QString& host);

    /// Whether there is any way to `host`, without sending anything: it is this machine, or a network is up.
    virtual bool isReachable(const QString& host) const = 0;
    /// Sends one echo to a numeric IPv4 address. `done` runs on the main thread with the time in milliseconds, at
    /// least 1, or with `noEcho` after `timeout` real seconds at the latest.
    virtual void ping(const QString& address, double timeout, std::function<void(int)> done) = 0;
};
