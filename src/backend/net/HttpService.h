#pragma once

#include "backend/net/WorkerPool.h"

#include <memory>
#include <string>

namespace backend {

class Network;
class Router;

/// Speaks HTTP for a `Router`, one request to a connection.
///
/// The network threads read each request without blocking and hand it on only once it has all arrived; the
/// router answers on a worker, since its calls wait for SQLite and for password hashes. Boost.Beast frames the
/// requests, and cpp-httplib reads the complete ones into fields and forms as it always has.
class HttpService {
public:
    HttpService(Network& network, const std::string& address, int port, const Router& router);
    ~HttpService();

    int port() const { return _port; }

private:
    class Exchange;
    class Protocol;

    int _port;
    const Router& _router;
    std::unique_ptr<Protocol> _protocol;
    // Goes first, so that no job outlives what it uses.
    WorkerPool _workers;
};

} // namespace backend
