#pragma once

#include "platform/notifications/DesktopNotice.h"

#include <vector>

/// Shows notices after the app has quit, through timers of the user's systemd. They last until the user logs out.
/// Where there is no such service manager, this does nothing.
class UserTimers {
public:
    /// Each data folder has timers of its own.
    explicit UserTimers(const QString& dataFolder);

    void set(const std::vector<DesktopNotice>& notices) const;
    void cancelAll() const;

private:
    QString _unitPrefix;
};
