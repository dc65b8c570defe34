#pragma once

#include "backend/ServerOptions.h"
#include "backend/store/DataErrors.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// The game and account server: the HTTP calls and the push socket, over one SQLite database.
/// It serves on threads of its own from construction to destruction.
class Server {
public:
    /// Both ports take connections when this returns. Throws a `std::exception` that says what is wrong
    /// when the data folder cannot be used or a port is taken: `NewerData` or `UnreadableData` for the database.
    explicit Server(ServerOptions options);
    /// Drops every connection without waiting for any client.
    ~Server();

    int port() const;
    int pushPort() const;
    /// The root URL for clients, without a trailing slash.
    std::string url() const;
    const std::string& signingKey() const;
    /// A random text that stays the same for as long as the database, and so the user ids, do.
    const std::string& identity() const;
    /// Whether a push socket that has announced this user is open.
    bool isOnline(int userId) const;
    /// Every HTTP call that it takes, such as "PUT /battles/{n}".
    std::vector<std::string_view> calls() const;
    /// Runs the pruning chores now instead of at their next turn.
    void housekeepNow();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace backend
