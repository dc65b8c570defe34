/*
 * Tells whether a host can be reached and measures how long an echo takes. A ping hands a task to
 * the network thread, which makes a short-lived object there; that object tries ICMP first and
 * falls back to TCP. The answer, the failure and the time-out meet in one method, which delivers
 * the result through a shared completion and then disposes of the object. The reachability check
 * stays on the caller's thread and merely reads the interface list.
 */
#include "platform/net/Network.h"

#include "platform/net/Completion.h"
#include "platform/net/NetworkThread.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// One ping under way: by ICMP where the system lets a user send it, else by opening a TCP connection.
class Echo : public QObject {
public:
    Echo(QObject& home, std::shared_ptr<Completion<int>> completion)
        : QObject(&home), _completion(std::move(completion))
    {
    }

    // The notifier is a member and so outlives this body. It has to stop watching before the
    // descriptor is closed, since the system may give the same number to another file.
    ~Echo() override
    {
        _notifier.setEnabled(false);
        if (_icmpSocket >= 0)
            ::close(_icmpSocket);
    }

    void send(const QHostAddress& address, double timeout)
    {
        // Text that is no numeric address parses to a null address, which has no IPv4 protocol and
        // ends here as well.
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            finish(false);
            return;
        }
        _stopwatch.start();
        // Rounded up, so that a tiny limit does not become zero: 0.0004 seconds gives 1 ms, and
        // 1.2345 gives 1235.
        const auto limit = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(timeout));
        QTimer::singleShot(limit, this, [this] { finish(false); });
        if (!sendIcmp(address))
            connectTcp(address);
    }

private:
    static constexpr quint16 httpsPort = 443;

    bool sendIcmp(const QHostAddress& address)
    {
        _icmpSocket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        const sockaddr_in target{.sin_family = AF_INET, .sin_addr = {htonl(address.toIPv4Address())}};
        // The kernel fills in the identifier and the checksum, and hands this socket only the answers to it.
        const icmphdr request{.type = ICMP_ECHO};
        // Connecting a datagram socket sends nothing; it fixes the target for the plain send and
        // recv. After a failure the descriptor stays in the field for the destructor to close.
        if (_icmpSocket < 0 || ::connect(_icmpSocket, reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0 ||
            ::send(_icmpSocket, &request, sizeof request, 0) < 0)
            return false;

        // Setting the socket leaves the notifier disabled, so enabling has to come second.
        _notifier.setSocket(_icmpSocket);
        _notifier.setEnabled(true);
        connect(&_notifier, &QSocketNotifier::activated, this, [this] {
            icmphdr answer{};
            finish(::recv(_icmpSocket, &answer, sizeof answer, 0) > 0 && answer.type == ICMP_ECHOREPLY);
        });
        return true;
    }

    void connectTcp(const QHostAddress& address)
    {
        auto* socket = new QTcpSocket(this);
        // Through a proxy, the time would be that of reaching the proxy.
        socket->setProxy(QNetworkProxy::NoProxy);
        connect(socket, &QTcpSocket::connected, this, [this] { finish(true); });
        // A refusal is an answer too.
        connect(socket, &QTcpSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError error) { finish(error == QTcpSocket::ConnectionRefusedError); });
        socket->connectToHost(address, httpsPort);
    }

    void finish(bool answered)
    {
        // An answer within the first millisecond reads as 0 and is raised to 1. Deletion is
        // deferred because this runs inside signals of the object's own notifier or socket.
        _completion->deliver(answered ? std::max(1, int(_stopwatch.elapsed())) : Network::noEcho);
        deleteLater();
    }

    std::shared_ptr<Completion<int>> _completion;
    QElapsedTimer _stopwatch;
    int _icmpSocket = -1;
    QSocketNotifier _notifier{QSocketNotifier::Read};
};

bool leadsOutside(const QNetworkInterface& interface)
{
    const QNetworkInterface::InterfaceFlags flags = interface.flags();
    return flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning) &&
           !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty();
}

/// The machine's own network.
class SystemNetwork : public Network {
public:
    bool isReachable(const QString& host) const override
    {
        return isLoopback(host) || std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOutside);
    }

    void ping(const QString& address, double timeout, std::function<void(int)> done) override
    {
        auto completion = std::make_shared<Completion<int>>(std::move(done));
        NetworkThread::instance().run([address, timeout, completion](QObject& home) {
            (new Echo(home, completion))->send(QHostAddress(address), timeout);
        });
    }
};

} // namespace

std::shared_ptr<Network> Network::create()
{
    return std::make_shared<SystemNetwork>();
}

bool Network::isLoopback(const QString& host)
{
    return host == "localhost" || QHostAddress(host).isLoopback();
}
