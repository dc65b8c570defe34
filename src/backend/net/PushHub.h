#pragma once

#include "backend/net/Listener.h"

#include <map>
#include <mutex>
#include <string_view>

namespace backend {

/// The push sockets. Each belongs to the user whose id it sent first; a user may have several.
class PushHub {
public:
    PushHub(const std::string& address, int port);

    int port() const { return _listener.port(); }
    bool isOnline(int userId) const;
    /// Writes the message whole to each socket of the user, from any thread and without blocking.
    void send(int userId, std::string_view message);

private:
    Descriptor receive(Descriptor connection);
    void forget(int socket);

    mutable std::mutex _mutex;
    std::multimap<int, int> _socketsOfUser;
    std::map<int, std::multimap<int, int>::iterator> _entryOfSocket;
    Listener _listener;
};

} // namespace backend
