#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

class Network;

/// The push sockets. Each belongs to the user whose id it sent first, within 10 s of connecting; a user may have
/// several.
class PushHub {
public:
    PushHub(Network& network, const std::string& address, int port);

    int port() const { return _port; }
    bool isOnline(int userId) const;
    /// Writes the message whole to each socket of the user, from any thread and without blocking.
    void send(int userId, std::string_view message);

private:
    class Socket;

    void announce(int socket, int userId);
    void forget(int socket);

    int _port;
    mutable std::mutex _mutex;
    std::multimap<int, int> _socketsOfUser;
    std::map<int, std::multimap<int, int>::iterator> _entryOfSocket;
};

} // namespace backend
