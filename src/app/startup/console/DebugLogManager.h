#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "engine/core/Log.h"

#include <deque>
#include <mutex>

/// Keeps the latest log lines of a test device, for its console to list and save.
class DebugLogManager : public SingletoneBehaviour<DebugLogManager> {
public:
    /// One log line. Numbers count up from 1.
    struct Entry {
        int number;
        LogType type;
        QString text;
    };

    /// The newest `limit` entries whose number is above `number`, oldest first.
    std::vector<Entry> entriesAfter(int number, int limit) const;
    /// Yields the file's path. A failure is logged, and leaves no such file.
    QString saveToFile() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void record(LogType type, const QString& message);

    Log::Handler _nextHandler;
    mutable std::mutex _mutex;
    std::deque<Entry> _entries;
    int _count = 0;
};
