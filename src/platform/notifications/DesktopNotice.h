#pragma once

#include "engine/core/DateTime.h"

/// One notification in the terms of the desktop's notification service.
struct DesktopNotice {
    static constexpr auto service = "org.freedesktop.Notifications";
    static constexpr auto path = "/org/freedesktop/Notifications";
    static constexpr auto appName = "Tarvelo";
    static constexpr int defaultTimeout = -1;

    DateTime dueUtc;
    QString summary;
    /// Markup.
    QString body;
    QString category;
};
