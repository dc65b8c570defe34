#pragma once

#include "engine/scene/Scene.h"

#include <QDeadlineTimer>
#include <QThread>

/// For what arrives unasked and so is no background work, such as a push message: runs frames of next to no virtual
/// time until `condition` holds. False when it still does not after ten real seconds.
inline bool waitInRealTime(const std::function<bool()>& condition)
{
    constexpr double instant = 1e-6;
    for (const QDeadlineTimer deadline(std::chrono::seconds(10)); !condition(); Scene::current().step(instant)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}
