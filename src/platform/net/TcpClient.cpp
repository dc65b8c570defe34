/*
 * Splits a TCP connection between the caller's thread and the network thread. The client queues
 * opening, writing and closing as tasks that share ownership of the link, so the link outlives a
 * client destroyed meanwhile. Events travel back as posts to the main thread that hold the
 * listener weakly, and they do nothing once the client has released it.
 */
#include "platform/net/TcpClient.h"

#include "engine/scene/MainThread.h"
#include "platform/net/NetworkThread.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

/// The half of the client that runs on the network thread.
class TcpClient::Link : public std::enable_shared_from_this<Link> {
public:
    explicit Link(std::weak_ptr<Listener> listener) : _listener(std::move(listener)) {}

    void open(QObject& home, const QString& host, int port, double timeout)
    {
        _socket = new QTcpSocket(&home);
        _socket->setProxy(QNetworkProxy::NoProxy);
        const auto self = shared_from_this();
        QObject::connect(_socket, &QTcpSocket::connected, _socket, [self] { self->onConnected(); });
        QObject::connect(_socket, &QTcpSocket::readyRead, _socket,
                         [self] { self->tell(&Listener::received, self->_socket->readAll()); });
        QObject::connect(_socket, &QTcpSocket::errorOccurred, _socket,
                         [self] { self->close(self->_socket->errorString()); });
        const auto limit = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(timeout));
        // The socket is the timer's context, so the timer dies with it. After a successful
        // connection the flag is empty and the late shot does nothing.
        QTimer::singleShot(limit, _socket, [self] {
            if (self->_connecting)
                self->close("Connection timed out");
        });
        _socket->connectToHost(host, quint16(port));
    }

    void write(const QByteArray& bytes)
    {
        // The pointer is null after a close, and clears itself if the thread's home has deleted
        // the socket.
        if (_socket && _socket->state() == QAbstractSocket::ConnectedState) {
            _socket->write(bytes);
            // Hands the bytes to the system now, while the caller's background work is still held.
            _socket->flush();
        }
    }

    void close(const QString& reason)
    {
        // A second close, such as the destructor's after the peer has hung up, ends here, so the
        // reason is not told twice.
        if (!_socket)
            return;
        tell(&Listener::closed, reason);
        _connecting.reset();
        // The handlers hold shared pointers to this link; cutting them lets it go and keeps late
        // socket signals from reaching it.
        _socket->disconnect(_socket);
        _socket->deleteLater();
        _socket.clear();
    }

private:
    void onConnected()
    {
        // The connection may stay silent for hours; this notices a peer that has vanished.
        _socket->setSocketOption(QAbstractSocket::KeepAliveOption, true);
        tell(&Listener::connected);
        _connecting.reset();
    }

    template <class Event, class... Values>
    void tell(Event Listener::* event, Values... values)
    {
        // The values are copied, since the post runs later on another thread. The locked pointer
        // keeps the listener alive through the call, even if the callback destroys the client.
        MainThread::post([weak = _listener, event, values...] {
            if (const auto listener = weak.lock(); listener && (*listener).*event)
                ((*listener).*event)(values...);
        });
    }

    std::weak_ptr<Listener> _listener;
    QPointer<QTcpSocket> _socket;
    // Held from construction, so it also covers the wait before the network thread gets to open
    // the socket.
    std::optional<BackgroundWork> _connecting{std::in_place};
};

TcpClient::TcpClient(const QString& host, int port, Listener listener, double timeout)
    : _listener(std::make_shared<Listener>(std::move(listener))), _link(std::make_shared<Link>(_listener))
{
    NetworkThread::instance().run(
        [link = _link, host, port, timeout](QObject& home) { link->open(home, host, port, timeout); });
}

TcpClient::~TcpClient()
{
    // Does not start a thread just to close. The event that this close posts finds the listener
    // gone.
    if (NetworkThread* thread = NetworkThread::existingInstance())
        thread->run([link = _link](QObject&) { link->close({}); });
}

void TcpClient::write(const QByteArray& bytes)
{
    // So that a virtual clock does not run on before the bytes are out.
    const auto work = std::make_shared<BackgroundWork>();
    NetworkThread::instance().run([link = _link, bytes, work](QObject&) { link->write(bytes); });
}
