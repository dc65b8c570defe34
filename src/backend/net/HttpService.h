#pragma once

#include "backend/net/ConnectionPool.h"
#include "backend/net/Listener.h"
#include "backend/net/StopSignal.h"

#include <memory>

namespace backend {

class Router;

/// Speaks HTTP for a `Router`, one request to a connection.
///
/// cpp-httplib parses and writes the messages, but its accept loop is not used: that one starts eight threads,
/// polls idle connections, cannot watch descriptors above 1,023 and takes seconds to stop.
class HttpService {
public:
    HttpService(const std::string& address, int port, const Router& router);
    ~HttpService();

    int port() const { return _listener.port(); }

private:
    class Protocol;

    StopSignal _stop;
    std::unique_ptr<Protocol> _protocol;
    ConnectionPool _pool;
    Listener _listener;
};

} // namespace backend
