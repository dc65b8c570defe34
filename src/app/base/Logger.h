#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "engine/core/Log.h"

#include <QFile>

#include <mutex>

/// Mirrors every log line into one file per session, so that support can ask for them. The newest three are kept.
class Logger : public SingletoneBehaviour<Logger> {
public:
    static constexpr auto LogFile = "Tarvelo_log";

    /// What a session's file says about the learner.
    struct SessionFacts {
        int number = 0;
        QString playerName;
        int serverId = 0;
    };

    /// Switches to the file of that session, unless it is open already.
    void RecreateSession(const SessionFacts& session);
    /// The whole of the open file; empty before the first session.
    QString getCurrentLog();
    static QString getLogDirPath();
    static QString getLogPath(int session);

private:
    void Awake() override;
    void OnDestroy() override;
    void LogFormat(LogType type, const QString& message);
    void append(const QString& text);

    Log::Handler defaultLogHandler;
    std::mutex _fileMutex;
    QFile FileStream;
    int currentSession = 0;
};
