/*
 * Hooks into the log so that each line is passed on to the earlier handler and also kept in a
 * bounded queue. Lines may arrive from several threads while the console reads, so the queue and
 * its counter are used under one mutex.
 */
#include "app/startup/console/DebugLogManager.h"

#include "engine/core/Clock.h"
#include "storage/DatabaseFiles.h"

#include <QFile>

namespace {

constexpr int keptEntries = 5000;

} // namespace

std::vector<DebugLogManager::Entry> DebugLogManager::entriesAfter(int number, int limit) const
{
    const std::lock_guard lock(_mutex);
    // Numbers have no gaps, so plain subtraction tells how many entries are new. With 5200 lines
    // logged, 5000 kept, number 5150 and limit 100, the smallest value is 50, which yields 5151 to
    // 5200. The number must not exceed the latest one.
    return {_entries.end() - std::min({_count - number, limit, int(_entries.size())}), _entries.end()};
}

QString DebugLogManager::saveToFile() const
{
    QString text;
    // Works on a copy, so other threads can go on logging while the text is built and written.
    for (const Entry& entry : entriesAfter(0, keptEntries))
        text += formatText("[{0}] {1}\n", entry.type, entry.text);
    const QString path = Application::dataFolder() + "/console_log.txt";
    if (!DatabaseFiles::write(path, text.toUtf8()))
        QFile::remove(path);
    return path;
}

void DebugLogManager::Awake()
{
    // Not guarded: other threads call it, and OnDestroy takes it out again.
    _nextHandler = Log::setHandler([this](LogType type, const QString& message) { record(type, message); });
}

void DebugLogManager::OnDestroy()
{
    // The handler set in Awake captures this object, so it must not stay behind once the object is
    // gone.
    Log::setHandler(_nextHandler);
}

void DebugLogManager::record(LogType type, const QString& message)
{
    // Called before the lock is taken, so a slow handler does not hold up readers of the queue.
    _nextHandler(type, message);
    const std::lock_guard lock(_mutex);
    // Counting and appending under the same lock keeps the numbers in queue order, which
    // entriesAfter relies on.
    _entries.push_back({++_count, type, Clock::now().toString("HH:mm:ss ") + message.trimmed()});
    if (_entries.size() > keptEntries)
        _entries.pop_front();
}
