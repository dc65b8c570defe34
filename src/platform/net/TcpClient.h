#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

/// One TCP connection, opened by the constructor and closed by the destructor; to reconnect, make another.
/// The socket lives on the network thread, and costs nothing while it is silent.
class TcpClient {
public:
    /// Called on the main thread, in the order of the events, and never after the client is destroyed; so they may
    /// capture the client's owner, and may destroy the client. Any of them may be empty.
    struct Listener {
        std::function<void()> connected;
        /// Whatever one read brought.
        std::function<void(QByteArray)> received;
        /// The last call: the attempt failed or timed out, the connection broke, or the peer closed it.
        std::function<void(QString reason)> closed;
    };

    /// `timeout` is the real seconds that connecting may take.
    TcpClient(const QString& host, int port, Listener listener, double timeout = 10);
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient();

    /// Sends the bytes in one write. Dropped unless the connection stands.
    void write(const QByteArray& bytes);

private:
    class Link;

    std::shared_ptr<Listener> _listener;
    std::shared_ptr<Link> _link;
};
