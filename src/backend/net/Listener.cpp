/*
 * Runs a TCP accept loop on one thread. An epoll set holds the listening socket, the stop signal
 * and the idle connections. A connection that becomes readable leaves the set and goes to the
 * handler, which may return it to be watched again. The maps of connections and silence times have
 * no lock, since the loop's thread alone touches them.
 */
#include "backend/net/Listener.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace backend {
namespace {

using namespace std::chrono_literals;

constexpr auto longestSilence = 30s;
constexpr int silenceCheckMilliseconds = 5000;
constexpr auto pauseWhenOutOfDescriptors = 20ms;
// Probes find peers that vanished without closing, and keep routers from forgetting a quiet push socket.
constexpr int secondsBeforeProbing = 120;

void setOption(const Descriptor& socket, int level, int option, int value)
{
    ::setsockopt(socket.number(), level, option, &value, sizeof value);
}

Descriptor listenOn(const std::string& address, int port)
{
    const std::string failure = "Cannot listen on " + address + " port " + std::to_string(port);
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Port 0 passes too; the system then picks a free port, which `portOf` reads back from the
    // bound socket.
    if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        throw std::invalid_argument(failure + ": not a numeric address");
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> place(found, ::freeaddrinfo);

    auto socket =
        Descriptor::checked(::socket(place->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), failure);
    setOption(socket, SOL_SOCKET, SO_REUSEADDR, 1);
    // Accepted connections inherit these.
    setOption(socket, IPPROTO_TCP, TCP_NODELAY, 1);
    setOption(socket, SOL_SOCKET, SO_KEEPALIVE, 1);
    setOption(socket, IPPROTO_TCP, TCP_KEEPIDLE, secondsBeforeProbing);
    if (::bind(socket.number(), place->ai_addr, place->ai_addrlen) != 0 || ::listen(socket.number(), SOMAXCONN) != 0)
        throwSystemError(failure);
    return socket;
}

int portOf(const Descriptor& socket)
{
    // Large enough for either family, and both keep the port in the same place.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    ::getsockname(socket.number(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

} // namespace

Listener::Listener(const std::string& address, int port, Handler onReadable)
    : _onReadable(std::move(onReadable)),
      _socket(listenOn(address, port)),
      _port(portOf(_socket)),
      _poll(Descriptor::checked(::epoll_create1(EPOLL_CLOEXEC), "Cannot watch sockets"))
{
    if (!addToPoll(_socket.number()) || !addToPoll(_stop.number()))
        throwSystemError("Cannot watch sockets");
    // Starts last, because `run` uses the poll set and the members at once, and a throw above must
    // leave no thread to join.
    _thread = std::thread(&Listener::run, this);
}

Listener::~Listener()
{
    // Wakes `epoll_wait` even when it has no timeout. The join then lasts until a handler call in
    // progress has returned.
    _stop.raise();
    _thread.join();
}

void Listener::run()
{
    for (;;) {
        epoll_event event{};
        // With no silent connection there is nothing to time out, so the thread sleeps until an
        // event. Otherwise it wakes every 5 s, so a quiet server closes a silent connection after
        // roughly 30 to 35 s.
        const int timeout = _silentSince.empty() ? -1 : silenceCheckMilliseconds;
        if (::epoll_wait(_poll.number(), &event, 1, timeout) == 1) {
            const int number = event.data.fd;
            if (number == _stop.number())
                return;
            if (number == _socket.number())
                acceptOne();
            else
                watch(_onReadable(release(number)));
        }
        closeSilentConnections();
    }
}

void Listener::acceptOne()
{
    Descriptor connection(::accept4(_socket.number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!connection) {
        // The connection stays in the backlog and the socket stays readable, so without the pause
        // the loop would spin.
        if (errno == EMFILE || errno == ENFILE)
            std::this_thread::sleep_for(pauseWhenOutOfDescriptors);
        return;
    }
    _silentSince[connection.number()] = Clock::now();
    watch(std::move(connection));
}

bool Listener::addToPoll(int number)
{
    epoll_event event{};
    // Level-triggered: one accept per wake-up suffices, as a backlog that still holds connections
    // is reported again.
    event.events = EPOLLIN;
    event.data.fd = number;
    return ::epoll_ctl(_poll.number(), EPOLL_CTL_ADD, number, &event) == 0;
}

void Listener::watch(Descriptor connection)
{
    if (!connection)
        return;
    const int number = connection.number();
    if (addToPoll(number)) {
        _connections.emplace(number, std::move(connection));
        return;
    }
    // The handler may remember the connection, so it has to see it end.
    _silentSince.erase(number);
    ::shutdown(number, SHUT_RDWR);
    // After the shutdown a read meets the end of the stream, so the handler is called until it
    // keeps or drops the connection.
    while (connection)
        connection = _onReadable(std::move(connection));
}

// Needs a number that is in `_connections`. It also ends the silence limit, so a connection that
// the handler returns is watched without one.
Descriptor Listener::release(int number)
{
    ::epoll_ctl(_poll.number(), EPOLL_CTL_DEL, number, nullptr);
    _silentSince.erase(number);
    return std::move(_connections.extract(number).mapped());
}

void Listener::closeSilentConnections()
{
    const auto limit = Clock::now() - longestSilence;
    for (auto next = _silentSince.begin(); next != _silentSince.end();) {
        // Copies the entry and steps on first, since `release` erases it and would invalidate the
        // iterator.
        const auto [number, since] = *next++;
        if (since < limit)
            release(number);
    }
}

} // namespace backend
