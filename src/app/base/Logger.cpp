/*
 * Copies log lines into the open session file while still passing them to the handler installed
 * before. `Awake` puts the copying handler in, `RecreateSession` selects the file and deletes old
 * ones, and `OnDestroy` restores the earlier handler. A mutex guards the file because lines can
 * arrive from several threads. Lines logged before the first session reach only the earlier
 * handler.
 */
#include "app/base/Logger.h"

#include "engine/core/Clock.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int keptSessions = 3;

QString header(const Logger::SessionFacts& session)
{
    using namespace Application;
    return QStringList{
        "///////////////////////////  NEW START //////////////////////////////",
        "Tarvelo",
        "Platform: " + platformName(),
        "Account: " + session.playerName,
        "ServerId: " + toText(session.serverId),
        "Version: " + version(),
        "OS: " + operatingSystem(),
        "Device: " + deviceModel(),
        "Memory: " + toText(systemMemoryMegabytes()),
        "Session: " + toText(session.number),
        "device_id: " + deviceUniqueIdentifier(),
        QString(69, '/'),
    }
        .join('\n');
}

} // namespace

void Logger::Awake()
{
    if (Instance().get() != this) {
        Log::error("Multiple Dbg Singletons exist!");
        return;
    }
    // Not guarded: other threads call it, and OnDestroy takes it out again.
    defaultLogHandler = Log::setHandler([this](LogType type, const QString& message) { LogFormat(type, message); });
}

void Logger::OnDestroy()
{
    // Empty in a duplicate that `Awake` turned away, which must not displace the handler of the
    // active instance.
    if (defaultLogHandler)
        Log::setHandler(defaultLogHandler);
}

void Logger::RecreateSession(const SessionFacts& session)
{
    if (session.number == currentSession)
        return;
    // Files of numbers above this one come from before a save with fewer sessions was received.
    static const QRegularExpression logName('^' + QString(LogFile) + R"(_(\d+)\.txt$)");
    const QDir folder(getLogDirPath());
    for (const QString& name : folder.entryList({QString(LogFile) + "_*.txt"}, QDir::Files)) {
        const QRegularExpressionMatch match = logName.match(name);
        const qint64 number = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        // For session 10, files numbered 7 or less go, 8 and 9 stay, and 11 or more go. A name
        // without a plain number is left alone.
        if (match.hasMatch() && (number <= session.number - keptSessions || number > session.number))
            QFile::remove(folder.filePath(name));
    }

    currentSession = session.number;
    // Logged before the lock is taken: `LogFormat` locks the same mutex, which is not recursive,
    // so logging while holding it would deadlock.
    Log::info("realLogName = " + getLogPath(currentSession));
    const std::lock_guard lock(_fileMutex);
    FileStream.close();
    FileStream.setFileName(getLogPath(currentSession));
    // Opened for reading too, because `getCurrentLog` reads through this same object.
    FileStream.open(QIODevice::ReadWrite | QIODevice::Truncate);
    append(header(session));
}

QString Logger::getCurrentLog()
{
    const std::lock_guard lock(_fileMutex);
    // Reading to the end leaves the position where the next record belongs.
    return FileStream.isOpen() && FileStream.seek(0) ? QString::fromUtf8(FileStream.readAll()) : QString();
}

QString Logger::getLogDirPath()
{
    return Application::dataFolder() + '/';
}

QString Logger::getLogPath(int session)
{
    return getLogDirPath() + LogFile + '_' + toText(session) + ".txt";
}

void Logger::LogFormat(LogType type, const QString& message)
{
    defaultLogHandler(type, message);
    const QString kind = type == LogType::Exception ? "exception = " : "logType = " + toText(type) + "\n ";
    const std::lock_guard lock(_fileMutex);
    if (FileStream.isOpen())
        append(Clock::now().toString() + " -- " + kind + message);
}

// The caller must hold `_fileMutex`.
void Logger::append(const QString& text)
{
    if (!FileStream.isOpen())
        return;
    FileStream.write(text.toUtf8() + '\n');
    // Flushed after each record, so that the lines before a crash of the app are already in the
    // file.
    FileStream.flush();
}
