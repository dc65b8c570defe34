#include "backend/net/PushHub.h"

#include "backend/Text.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>

namespace backend {

PushHub::PushHub(const std::string& address, int port)
    : _listener(address, port, std::bind_front(&PushHub::receive, this))
{
}

bool PushHub::isOnline(int userId) const
{
    const std::scoped_lock lock(_mutex);
    return _socketsOfUser.contains(userId);
}

void PushHub::send(int userId, std::string_view message)
{
    const std::scoped_lock lock(_mutex);
    const auto [first, last] = _socketsOfUser.equal_range(userId);
    for (auto entry = first; entry != last; ++entry) {
        // A full buffer means that the app has long stopped reading. It reconnects if it is still there.
        if (::send(entry->second, message.data(), message.size(), MSG_NOSIGNAL) != std::ssize(message))
            ::shutdown(entry->second, SHUT_RDWR);
    }
}

Descriptor PushHub::receive(Descriptor connection)
{
    const int socket = connection.number();
    std::array<char, 256> bytes{};
    const ssize_t count = ::recv(socket, bytes.data(), bytes.size(), 0);

    const std::scoped_lock lock(_mutex);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return connection;
    if (count <= 0) {
        forget(socket);
        return {};
    }
    if (_entryOfSocket.contains(socket))
        return connection;

    // The id has no terminator: it is written in one piece, so the first read is all of it.
    const auto userId = parseDecimal({bytes.data(), static_cast<std::size_t>(count)});
    if (!userId)
        return {};
    _entryOfSocket[socket] = _socketsOfUser.emplace(*userId, socket);
    return connection;
}

void PushHub::forget(int socket)
{
    if (const auto entry = _entryOfSocket.extract(socket))
        _socketsOfUser.erase(entry.mapped());
}

} // namespace backend
