#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Shared.h"

/// The kind under which the system files the app's notifications.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
};

/// Notifications that the device shows at a later time, whether or not the app still runs.
class LocalNotifications : public Shared<LocalNotifications> {
public:
    static std::shared_ptr<LocalNotifications> create();
    virtual ~LocalNotifications() = default;

    /// Registers the channel and cancels whatever an earlier run left pending.
    virtual void initialize(const NotificationChannel& channel) = 0;
    virtual void schedule(TimeSpan delay, const QString& title, const QString& message) = 0;
    /// Cancels the pending ones and withdraws those on show.
    virtual void cancelAll() = 0;
};
