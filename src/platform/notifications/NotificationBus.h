#pragma once

#include "platform/notifications/DesktopNotice.h"

#include <QDBusConnection>
#include <QObject>

/// The desktop's notification service on the session bus. No call waits for its answer, and without a service a
/// notice is only logged as not shown.
class NotificationBus {
public:
    ~NotificationBus();

    void show(const DesktopNotice& notice);
    void withdrawAll();

private:
    QDBusConnection connection();

    bool _connected = false;
    std::vector<uint> _shown;
    /// Parent of the calls that await their answers.
    QObject _calls;
};
