#pragma once

#include "engine/scene/MainThread.h"
#include "platform/net/Network.h"

#include <QStringList>

/// A device whose connection a test switches off; it then reaches nothing, not even a server on loopback.
class FakeNetwork : public Network {
public:
    bool isOnline = true;
    /// The addresses that answer a ping.
    QStringList answering;
    QStringList pinged;

    bool isReachable(const QString&) const override { return isOnline; }

    void ping(const QString& address, double, std::function<void(int)> done) override
    {
        pinged << address;
        MainThread::post([done, time = answering.contains(address) ? 20 : noEcho] { done(time); });
    }
};
