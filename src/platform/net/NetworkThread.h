#pragma once

#include "engine/scene/Shared.h"

#include <QThread>

#include <functional>

/// The thread on which every socket lives, so that traffic and its time-outs do not depend on the frames.
/// It starts on first use; whatever is still open when the scene ends is dropped.
class NetworkThread : public Shared<NetworkThread> {
public:
    NetworkThread();
    ~NetworkThread();

    /// Runs `task` on the thread, in the order of the calls. Objects that it makes take `home` as their parent.
    void run(std::function<void(QObject& home)> task);

private:
    QThread _thread;
    QObject* _home;
};
