#pragma once

#include "support/GameServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

/// This test program again, running one child test as a second app. It meets the first app in `folder`, where it
/// writes its log, and ends once a file named "stop" appears there.
class SecondApp {
public:
    SecondApp(const char* variable, const QString& folder, const QString& test) : _folder(folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // It is a test of its own, whichever shard of the suite this one runs in.
        for (const QString& name : environment.keys()) {
            if (name.startsWith("GTEST_"))
                environment.remove(name);
        }
        environment.insert(variable, folder);
        _process.setProcessEnvironment(environment);
        _process.setStandardOutputFile(folder + "/peer.log");
        _process.setStandardErrorFile(folder + "/peer.log.err");
        _process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    }
    SecondApp(const SecondApp&) = delete;
    SecondApp& operator=(const SecondApp&) = delete;

    ~SecondApp()
    {
        QFile stop(_folder + "/stop");
        stop.open(QIODevice::WriteOnly);
        stop.close();
        if (!_process.waitForFinished(60'000))
            _process.kill();
        EXPECT_EQ(_process.exitCode(), 0) << GameServer::readFile(_folder + "/peer.log").right(6000).toStdString();
    }

private:
    QString _folder;
    QProcess _process;
};
