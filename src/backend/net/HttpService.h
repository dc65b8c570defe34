#pragma once

#include "backend/net/MemoryBudget.h"
#include "backend/net/WorkerPool.h"

#include <memory>
#include <string>

namespace backend {

class Network;
class Router;
struct ServerOptions;

/// Speaks HTTP for a `Router`, one request to a connection.
///
/// The network threads read each request without blocking and hand it on only once it has all arrived; the
/// router answers on a worker, since its calls wait for SQLite and for password hashes. Boost.Beast reads the head
/// and the body, and cpp-httplib then reads the query and the form into fields as it always has.
class HttpService {
public:
    /// Takes the memory budgets from `options`.
    HttpService(Network& network, const std::string& address, int port, const Router& router,
                const ServerOptions& options);
    ~HttpService();

    int port() const { return _port; }

private:
    class Exchange;
    class Protocol;

    int _port;
    const Router& _router;
    /// Connections may outlive the service, and keep it.
    std::shared_ptr<MemoryBudget> _memory;
    std::unique_ptr<Protocol> _protocol;
    // Goes first, so that no job outlives what it uses.
    WorkerPool _workers;
};

} // namespace backend
