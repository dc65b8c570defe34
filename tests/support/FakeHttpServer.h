#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <mutex>
#include <thread>
#include <vector>

/// A web server on loopback that records what it is sent and misbehaves to order:
///
///     FakeHttpServer server;
///     BuildSettings::instance().overrideWith(server.settings());
///     server.answer(FakeHttpServer::html());
///     server.answer("/saves/download/", FakeHttpServer::reply(200, "not a save"));
class FakeHttpServer {
public:
    /// What the server does with a request.
    struct Answer {
        QByteArray bytes;
        bool keepsOpen = false;
        int relayPort = 0;
    };

    /// A request as it arrived.
    struct Request {
        QByteArray method;
        QByteArray path;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    static constexpr auto signingKey = "0123456789abcdef";

    /// `headers` are whole lines, each ending in CR LF.
    static Answer reply(int status, const QByteArray& body = {}, const QByteArray& headers = {});
    /// Success with a web page, as the log-in page of a public network answers.
    static Answer html();
    /// Promises a longer body than it sends.
    static Answer cutOff();
    static Answer hang() { return {.keepsOpen = true}; }
    /// Hands the request to a real server on loopback, so that only some calls need fail.
    static Answer relay(int port) { return {.relayPort = port}; }

    /// Answers 200 with an empty object until told otherwise.
    FakeHttpServer();
    ~FakeHttpServer();

    int port() const { return _port; }
    QString url() const { return "http://127.0.0.1:" + QString::number(_port); }
    /// Build settings that make this the app's server, with time-outs of `timeout` real seconds. They apply unless the
    /// app has already chosen its server.
    QByteArray settings(double timeout = 10, const QString& key = signingKey) const;

    /// For every path, forgetting earlier answers.
    void answer(Answer answer);
    /// For the paths that begin so. The latest that fits wins.
    void answer(const QByteArray& pathPrefix, Answer answer);
    /// Refuses connections from now on.
    void goDown();
    /// Ends the requests that were left hanging so far with this answer.
    void answerHanging(const Answer& answer);

    std::vector<Request> requests(const QByteArray& pathPrefix = {}) const;

private:
    void serve();
    Answer answerFor(const Request& request);

    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::pair<QByteArray, Answer>> _answers;
    std::vector<Request> _requests;
    std::vector<int> _hanging;
    std::thread _thread;
};
