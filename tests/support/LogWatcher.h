#pragma once

#include "engine/core/Log.h"

#include <QStringList>

#include <mutex>

/// Collects the log while it lives, instead of letting it reach the terminal (unless TARVELO_VERBOSE is set).
class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

    QStringList lines() const;
    bool contains(const QString& text) const { return lines().join('\n').contains(text); }
    /// Faults and unexpected exceptions since the last call: what no passing test may leave behind.
    QStringList takeProblems();

private:
    mutable std::mutex _mutex;
    Log::Handler _previous;
    QStringList _lines;
    QStringList _problems;
};
