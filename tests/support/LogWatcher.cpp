/*
 * Takes over the log handler on construction and puts the former one back on destruction.
 */
#include "support/LogWatcher.h"

LogWatcher::LogWatcher()
{
    _previous = Log::setHandler([this](LogType type, const QString& message) {
        if (qEnvironmentVariableIsSet("TARVELO_VERBOSE"))
            _previous(type, message);
        const std::lock_guard lock(_mutex);
        // Problems are kept in both lists, so taking them leaves lines() complete.
        _lines << message;
        if (type == LogType::Assert || type == LogType::Exception)
            _problems << message;
    });
}

LogWatcher::~LogWatcher()
{
    Log::setHandler(_previous);
}

QStringList LogWatcher::lines() const
{
    const std::lock_guard lock(_mutex);
    return _lines;
}

QStringList LogWatcher::takeProblems()
{
    const std::lock_guard lock(_mutex);
    // Empties the list under the same lock, so each problem is reported once.
    return std::exchange(_problems, {});
}
