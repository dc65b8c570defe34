/*
 * Runs the server program as a child process and learns from its log which ports it serves on. The
 * constructor starts it and the destructor stops it; start() fills the two port members, which
 * settings() then hands to an app. As those members and the data folder outlast stop(), a later
 * start() asks for the same ports over the same data.
 */
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <nlohmann/json.hpp>

#include <stdexcept>

/// `tarvelo-server` on loopback, with its data in a folder of its own. It can be stopped and started again on the
/// same ports.
class GameServer {
public:
    explicit GameServer(QString folder) : _folder(std::move(folder)) { start(); }
    ~GameServer() { stop(); }

    void start()
    {
        // Numbered per start, as server1.log, then server2.log, so that the search below cannot
        // match the line of an earlier run.
        const QString log = _folder + "/server" + QString::number(++_starts) + ".log";
        _process.setStandardOutputFile(log);
        _process.setStandardErrorFile(log + ".err");
        _process.start(
            QCoreApplication::applicationDirPath() + "/tarvelo-server",
            {"--data-dir", _folder, "--port", QString::number(_port), "--push-port", QString::number(_pushPort)});
        if (!_process.waitForStarted())
            throw std::runtime_error("tarvelo-server did not start");
        static const QRegularExpression serving(R"(Serving http://127\.0\.0\.1:(\d+), push port (\d+), key in )");
        // Looks every 20 ms for at most 20 seconds. A log that is missing or half written just
        // gives no match yet.
        for (const QDeadlineTimer deadline(20'000); !deadline.hasExpired(); QThread::msleep(20)) {
            if (const auto found = serving.match(QString::fromUtf8(readFile(log))); found.hasMatch()) {
                _port = found.captured(1).toInt();
                _pushPort = found.captured(2).toInt();
                return;
            }
        }
        throw std::runtime_error("tarvelo-server did not say where it serves: " + readFile(log + ".err"));
    }

    void stop()
    {
        if (_process.state() == QProcess::NotRunning)
            return;
        _process.terminate();
        // Gives up after 30 seconds, the default of waitForFinished.
        _process.waitForFinished();
    }

    /// The build settings that point an app at this server.
    QByteArray settings() const
    {
        const nlohmann::json server{{"host", "127.0.0.1:" + std::to_string(_port)},
                                    {"pushPort", _pushPort},
                                    {"signingKey", readFile(_folder + "/signing.key").trimmed().toStdString()}};
        return QByteArray::fromStdString(nlohmann::json{{"server", server}}.dump());
    }

    // A file that cannot be opened reads as empty.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString _folder;
    QProcess _process;
    int _port = 0;
    int _pushPort = 0;
    int _starts = 0;
};
