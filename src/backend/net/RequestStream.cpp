/*
 * Lets cpp-httplib read a request and write its reply over one socket, within limits of bytes and
 * time. `receive` fills `_buffer`, `_unread` views the part not yet handed out, and `read` deals
 * from it until the allowance is spent. Waits in both directions go through `waitFor`, which
 * checks one deadline, counted from construction until `finish` replaces it, and the stop signal.
 */
#include "backend/net/RequestStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t largestHead = 16 * 1024;
constexpr auto longestExchange = 60s;
constexpr auto longestPause = 10'000ms;
constexpr auto longestFarewell = 1s;

} // namespace

RequestStream::RequestStream(const Descriptor& connection, const StopSignal& stop)
    : _connection(connection), _stop(stop), _deadline(Clock::now() + longestExchange), _allowance(largestHead)
{
}

void RequestStream::finish()
{
    ::shutdown(socket(), SHUT_WR);
    _deadline = Clock::now() + longestFarewell;
    while (receive() > 0) {
    }
}

bool RequestStream::is_readable() const
{
    // Buffered bytes count first: the socket itself may have nothing more to report.
    return !_unread.empty() || waitFor(POLLIN);
}

bool RequestStream::is_writable() const
{
    return waitFor(POLLOUT);
}

ssize_t RequestStream::read(char* bytes, size_t size)
{
    // What lies beyond the allowance reads as the end of the stream, and the cut request is refused.
    if (_allowance == 0)
        return 0;
    if (_unread.empty()) {
        if (const ssize_t received = receive(); received <= 0)
            return received;
    }
    // With 8192 bytes unread, a `size` of 4096 and an allowance of 1000, this copies 1000. The
    // other 7192 stay in `_unread`, to be counted against what `allowBody` grants.
    const std::size_t count = _unread.copy(bytes, std::min(size, _allowance));
    _unread.remove_prefix(count);
    _allowance -= count;
    return static_cast<ssize_t>(count);
}

ssize_t RequestStream::write(const char* bytes, size_t size)
{
    for (std::string_view rest(bytes, size); !rest.empty();) {
        // May take only part of `rest`. MSG_NOSIGNAL turns a peer that has gone into an error
        // instead of a SIGPIPE.
        const ssize_t sent = ::send(socket(), rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            rest.remove_prefix(static_cast<std::size_t>(sent));
        else if (errno != EAGAIN || !is_writable())
            return -1;
    }
    return static_cast<ssize_t>(size);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    // On failure, `ip` and `port` keep the caller's values.
    if (::getpeername(socket(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = nullptr;
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        bytes = &ipv4.sin_addr;
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        bytes = &ipv6.sin6_addr;
        port = ntohs(ipv6.sin6_port);
    }
    if (bytes && ::inet_ntop(address.ss_family, bytes, text.data(), text.size()))
        ip = text.data();
}

bool RequestStream::waitFor(short event) const
{
    std::array<pollfd, 2> watched{{{socket(), event, 0}, {_stop.number(), POLLIN, 0}}};
    for (;;) {
        // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_deadline - Clock::now());
        if (left <= 0ms)
            return false;
        const int ready =
            ::poll(watched.data(), watched.size(), static_cast<int>(std::min(left, longestPause).count()));
        // An interrupted poll goes round with the time left recomputed. A raised stop signal wins
        // even when the socket is ready.
        if (ready >= 0 || errno != EINTR)
            return ready > 0 && watched[1].revents == 0;
    }
}

// Overwrites `_buffer`, so `read` calls it only once `_unread` is empty. Gives 0 when the peer has
// ended its side, and -1 on an error, a timeout or a stop.
ssize_t RequestStream::receive()
{
    const ssize_t count = waitFor(POLLIN) ? ::recv(socket(), _buffer.data(), _buffer.size(), 0) : -1;
    if (count > 0)
        _unread = {_buffer.data(), static_cast<std::size_t>(count)};
    return count;
}

} // namespace backend
