#pragma once

#include "engine/core/Clock.h"
#include "platform/notifications/LocalNotifications.h"

#include <vector>

/// Notes what the device would show, and when.
class FakeLocalNotifications : public LocalNotifications {
public:
    /// One pending notification; its time is local.
    struct Scheduled {
        DateTime due;
        QString title;
        QString message;
    };

    std::vector<Scheduled> pending;

    void initialize(const NotificationChannel&) override { pending.clear(); }
    void cancelAll() override { pending.clear(); }

    void schedule(TimeSpan delay, const QString& title, const QString& message) override
    {
        pending.push_back({Clock::toLocal(DateTime::fromTicks(Clock::utcNow().ticks() + delay.ticks)), title, message});
    }
};
