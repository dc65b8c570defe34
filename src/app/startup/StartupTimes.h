#pragma once

#include "engine/core/DateTime.h"

#include <vector>

/// One moment of the start-up.
struct PushData {
    QString message;
    DateTime dateTime;
};

/// Measures the start-up for the "load_time_info" event.
class StartupTimes {
public:
    void mark(const QString& label);
    /// Logs the line and marks the moment under what follows the start-up's prefix: "InitScript | StartGame | start"
    /// is the mark "start".
    void logAndMark(const QString& line);
    /// Sends the event, unless the start-up took so long that something else must have held it up.
    void writeTimes(int sessionNumber);

private:
    std::vector<PushData> _marks;
};
