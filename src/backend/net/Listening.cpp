#include "backend/net/Listening.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <memory>
#include <stdexcept>

namespace backend {
namespace {

// Probes find peers that vanished without closing, and keep routers from forgetting a quiet push socket.
constexpr int secondsBeforeProbing = 120;

void setOption(const Descriptor& socket, int level, int option, int value)
{
    ::setsockopt(socket.number(), level, option, &value, sizeof value);
}

} // namespace

Descriptor listenOn(const std::string& address, int port)
{
    const std::string failure = "Cannot listen on " + address + " port " + std::to_string(port);
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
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

} // namespace backend
