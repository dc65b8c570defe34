#include "backend/net/PushHub.h"

#include "backend/Text.h"
#include "backend/net/Listening.h"
#include "backend/net/Network.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <sys/socket.h>

#include <array>
#include <memory>

namespace backend {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
using asio::ip::tcp;

constexpr auto longestWaitForId = 10s;

} // namespace

/// One push socket, from its accept until either side ends it.
class PushHub::Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(PushHub& hub, tcp::socket socket, Admission::Ticket ticket)
        : _hub(hub), _socket(std::move(socket)), _ticket(std::move(ticket)), _idTimer(_socket.get_executor())
    {
    }

    void start()
    {
        asio::dispatch(_socket.get_executor(), [self = shared_from_this()] {
            // Named or not, a push socket may make room for a newcomer: the app reconnects when it is still there.
            self->_ticket.await([weak = self->weak_from_this(), executor = self->_socket.get_executor()] {
                asio::post(executor, [weak] {
                    if (const auto socket = weak.lock())
                        socket->close();
                });
            });
            self->_idTimer.expires_after(longestWaitForId);
            self->_idTimer.async_wait([self](boost::system::error_code error) {
                if (!error && !self->_announced)
                    self->close();
            });
            self->receive();
        });
    }

private:
    void receive()
    {
        _socket.async_read_some(asio::buffer(_bytes),
                                [self = shared_from_this()](boost::system::error_code error, std::size_t count) {
                                    if (error) {
                                        self->close();
                                        return;
                                    }
                                    // An app has nothing more to say once it has named its user, so whatever
                                    // comes after the id ends the socket rather than keep a thread reading it.
                                    if (self->_announced) {
                                        self->close();
                                        return;
                                    }
                                    // The id has no terminator: it is written in one piece, so the first read is all of
                                    // it.
                                    const auto userId = parseDecimal({self->_bytes.data(), count});
                                    if (!userId) {
                                        self->close();
                                        return;
                                    }
                                    self->_announced = true;
                                    self->_idTimer.cancel();
                                    self->_hub.announce(self->_socket.native_handle(), *userId);
                                    self->receive();
                                });
    }

    void close()
    {
        if (!_socket.is_open())
            return;
        // Forgotten first, so that no thread writes to a descriptor that is about to be reused.
        if (_announced)
            _hub.forget(_socket.native_handle());
        _ticket.settle();
        _idTimer.cancel();
        boost::system::error_code ignored;
        _socket.close(ignored);
    }

    PushHub& _hub;
    tcp::socket _socket;
    Admission::Ticket _ticket;
    asio::steady_timer _idTimer;
    bool _announced = false;
    std::array<char, 256> _bytes{};
};

PushHub::PushHub(Network& network, const std::string& address, int port)
{
    Descriptor listening = listenOn(address, port);
    _port = portOf(listening);
    network.listen(listening.release(), Admission::Kind::Push,
                   [this](tcp::socket socket, Admission::Ticket ticket, const std::string&) {
                       std::make_shared<Socket>(*this, std::move(socket), std::move(ticket))->start();
                   });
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
        if (::send(entry->second, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != std::ssize(message))
            ::shutdown(entry->second, SHUT_RDWR);
    }
}

void PushHub::announce(int socket, int userId)
{
    const std::scoped_lock lock(_mutex);
    _entryOfSocket[socket] = _socketsOfUser.emplace(userId, socket);
}

void PushHub::forget(int socket)
{
    const std::scoped_lock lock(_mutex);
    if (const auto entry = _entryOfSocket.extract(socket))
        _socketsOfUser.erase(entry.mapped());
}

} // namespace backend
