/*
 * Receives the outcome of a browser sign-in through a small HTTP server on loopback. The browser
 * fetches the redirect page, whose script posts the parameters back, and the server passes them to
 * the waiting handler on the main thread. Page and server share the handler under a mutex, since
 * they work on different threads. Taking the handler out for the first message is what closes the
 * page, so one `open` yields at most one message. In test mode another implementation supplies the
 * message itself and needs no server.
 */
#include "platform/signin/SignInPage.h"

#include "engine/core/Log.h"
#include "engine/scene/MainThread.h"
#include "platform/BuildSettings.h"
#include "platform/desktop/Desktop.h"
#include "platform/net/NetworkThread.h"
#include "platform/signin/SocialSignIn.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <future>
#include <mutex>

namespace {

constexpr auto redirectPath = "/signed-in";
constexpr auto messagePath = "/message";
constexpr int longestRequest = 16 * 1024;

/// The redirect page: it passes the part of its address after "#", where an implicit grant puts its parameters, to
/// the app and tells the person to go back to it.
constexpr auto redirectPage = R"(<!doctype html><meta charset="utf-8"><title>Tarvelo</title>
<p id="note">&#10003;</p>
<script>
fetch("/message", {method: "POST", body: location.hash.substring(1)});
history.replaceState(null, "", location.pathname);
</script>)";

/// Whether the message came from the redirect page that this listener served. Another site's page could post to
/// the same port, but its browser names that site as the origin.
bool fromOwnPage(const QByteArray& origin, quint16 port)
{
    return origin == "http://127.0.0.1:" + QByteArray::number(port);
}

/// Listens on loopback on the network thread from the first sign-in on, and hands on a message only while a page
/// that the app opened is waiting for one.
class BrowserSignInPage : public SignInPage {
public:
    ~BrowserSignInPage() override { close(); }

    QString redirectUrl() override
    {
        // The port is known only once the server listens.
        listen();
        return "http://127.0.0.1:" + QString::number(_port) + redirectPath;
    }

    bool open(const QString& url, MessageHandler onMessage) override
    {
        listen();
        {
            // The handler is stored before the browser opens, because the page may answer before
            // `openUrl` returns. A second `open` replaces the handler of the first.
            const std::scoped_lock lock(_state->mutex);
            _state->handler = std::move(onMessage);
        }
        if (Desktop::instance().openUrl(url))
            return true;
        close();
        return false;
    }

    void close() override
    {
        const std::scoped_lock lock(_state->mutex);
        _state->handler = nullptr;
    }

    bool isOpen() const override
    {
        const std::scoped_lock lock(_state->mutex);
        return bool(_state->handler);
    }

private:
    // Held by the page and by the server's callbacks, so that a request arriving after the page is
    // gone still finds a valid mutex and an empty handler.
    struct State {
        mutable std::mutex mutex;
        MessageHandler handler;
    };

    void listen()
    {
        // Zero means not listening. After a failure it stays zero, so the next call tries again.
        if (_port != 0)
            return;
        std::promise<quint16> bound;
        // Capturing `bound` by reference works because this function waits below until the job has
        // set it. Both paths of the job must set it exactly once, or the wait would not end
        // properly.
        NetworkThread::instance().run([state = _state, &bound](QObject& home) {
            auto* server = new QTcpServer(&home);
            // With no port given, the system picks a free one.
            if (!server->listen(QHostAddress::LocalHost)) {
                Log::error("SignInPage | cannot listen on loopback: {0}", server->errorString());
                bound.set_value(0);
                return;
            }
            const quint16 port = server->serverPort();
            QObject::connect(server, &QTcpServer::newConnection, server, [server, state, port] {
                while (QTcpSocket* socket = server->nextPendingConnection())
                    serve(socket, state, port);
            });
            bound.set_value(port);
        });
        _port = bound.get_future().get();
    }

    static void serve(QTcpSocket* socket, const std::shared_ptr<State>& state, quint16 port)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, state, port] {
            // Peeking leaves the bytes in the socket, so when more arrive the request is again
            // seen from its start. Waiting ends with the blank line after the head or with a full
            // 16384 bytes.
            const QByteArray request = socket->peek(longestRequest);
            const qsizetype headEnd = request.indexOf("\r\n\r\n");
            if (headEnd < 0 && request.size() < longestRequest)
                return;
            answer(socket, request, headEnd, *state, port);
        });
    }

    // Can run several times for one POST: while the body is incomplete it returns without
    // consuming anything, and the next arrival starts it over.
    static void answer(QTcpSocket* socket, const QByteArray& request, qsizetype headEnd, State& state, quint16 port)
    {
        const QList<QByteArray> lines = request.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        QByteArray origin;
        qsizetype length = 0;
        for (const QByteArray& line : lines) {
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("origin:"))
                origin = line.trimmed().mid(7).trimmed();
            if (lower.startsWith("content-length:"))
                length = lower.mid(15).trimmed().toLongLong();
        }
        // The query is cut off, so "/signed-in?a=b" still matches. `value` gives an empty string
        // for a missing part, which ends in the 404 below.
        const QByteArray path = first.value(1).split('?').value(0);
        if (first.value(0) == "GET" && path == redirectPath) {
            reply(socket, "200 OK", "text/html; charset=utf-8", redirectPage);
            return;
        }
        if (first.value(0) != "POST" || path != messagePath || !fromOwnPage(origin, port)) {
            reply(socket, "404 Not Found", "text/plain", "");
            return;
        }
        // The 4 is the blank line's "\r\n\r\n". With the head ending at 200 and a length of 50,
        // the body starts at 204 and 254 bytes are needed.
        if (request.size() < headEnd + 4 + length)
            return;
        const QString message = QString::fromUtf8(request.mid(headEnd + 4, length));
        MessageHandler handler;
        {
            const std::scoped_lock lock(state.mutex);
            // Of two messages only the first gets the handler; the second finds null. The handler
            // is called later, outside the lock, so it may itself call `open` or `close`.
            handler = std::exchange(state.handler, nullptr);
        }
        if (!handler) {
            reply(socket, "404 Not Found", "text/plain", "");
            return;
        }
        reply(socket, "204 No Content", "text/plain", "");
        MainThread::post([handler, message] { handler(message); });
    }

    static void reply(QTcpSocket* socket, const char* status, const char* type, const QByteArray& body)
    {
        // Consumes what was only peeked at. Each reply then closes its connection, after the
        // written bytes have gone out, so a connection serves one request.
        socket->readAll();
        socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
                      "\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
    quint16 _port = 0;
};

/// Sends back what the redirect page would for the test account, with the stand-in token.
class StandInSignInPage : public SignInPage {
public:
    QString redirectUrl() override { return QString("http://127.0.0.1") + redirectPath; }

    bool open(const QString& url, MessageHandler onMessage) override
    {
        _handler = std::move(onMessage);
        const QString userId = "1001";
        // Has the form of the address part that the real redirect page posts; the token here is
        // "test-vk-1001".
        const QString message = "access_token=" + standInToken("vk", userId) + "&expires_in=86400&user_id=" + userId +
                                "&email=tester@example.org";
        Log::info("SignInPage | stand-in for {0}", QUrl(url).host());
        // Posted, so the handler does not run inside `open`. By then the page may be gone, which
        // the weak pointer tells, or closed, which the empty handler tells.
        MainThread::post([this, message, alive = std::weak_ptr(_alive)] {
            if (alive.lock() && _handler)
                std::exchange(_handler, nullptr)(message);
        });
        return true;
    }

    void close() override { _handler = nullptr; }
    bool isOpen() const override { return bool(_handler); }

private:
    MessageHandler _handler;
    // Its value is never read; only its lifetime counts, which ends with the page.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace

std::shared_ptr<SignInPage> SignInPage::create()
{
    if (BuildSettings::instance().flag("testMode"))
        return std::make_shared<StandInSignInPage>();
    return std::make_shared<BrowserSignInPage>();
}
