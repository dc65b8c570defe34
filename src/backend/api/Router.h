#pragma once

#include "backend/api/Reply.h"
#include "backend/api/Request.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace backend {

class Database;
class PushHub;
struct ServerOptions;

/// Takes a request to its handler: checks the signature, runs the handler in a transaction, commits, and only
/// then pushes and answers.
class Router {
public:
    /// How a call differs from the usual signed one.
    enum class Kind {
        Usual,
        /// A form with a file. Its "Data-Hash" is signed in place of the body, and the handler verifies it.
        Upload,
        /// Runs transactions of its own, so that nobody waits while it waits for another service.
        OwnTransactions,
        /// Runs transactions of its own, so that nobody waits while it hashes a password, and waits for one of the
        /// workers' few places for hashing.
        HashesPassword,
        Unsigned,
        /// Only reads, on a connection of its own, so that it waits for no write. Its handler keeps no state of
        /// its own, since several may run at once.
        ReadOnly,
    };

    Router(const ServerOptions& options, Database& database, PushHub& pushHub);

    /// In `call`, such as "GET /users/{n}", "{n}" stands for a decimal number and "{code}" for any one segment.
    template <class Service>
    void add(std::string_view call, Service* service, Reply (Service::*handler)(const Request&),
             Kind kind = Kind::Usual)
    {
        _routes.push_back({call, std::bind_front(handler, service), kind});
    }

    /// Every call that it takes, as `add` named them.
    std::vector<std::string_view> calls() const;

    /// What the head of a call decides before its body is read.
    struct Screening {
        /// The most bytes that the body may have.
        std::size_t bodyLimit = 0;
        /// Set when the call is refused already: its body would be too long, or an upload's signature is wrong.
        std::optional<Reply> refusal;
    };
    /// `head` is a call without its body, which says `bodyLength` bytes when it has a "Content-Length". Its route's
    /// numbers and code are filled in, as answering it fills them in again.
    Screening screen(Request& head, std::optional<std::uint64_t> bodyLength) const;
    /// The most that any call's body may have.
    static std::size_t largestBody();

    /// Whether `request`, which has come whole, is a signed call that will hash a password. One whose signature is
    /// wrong is refused before it would hash, and waits for no place.
    bool hashesPassword(Request& request) const;
    /// Counts the call's `caller` as `caller` does, unless it is filled in already.
    Reply answer(Request request) const;
    /// Who makes a call, as the throttles count callers, from its peer and its "X-Forwarded-For".
    std::string caller(const Request& head) const;

private:
    struct Route {
        std::string_view call;
        std::function<Reply(const Request&)> handler;
        Kind kind;
    };

    const Route* findRoute(Request& request) const;
    void checkSignature(const Route& route, const Request& request) const;
    Reply run(const Route& route, const Request& request) const;
    void log(const Route* route, const Reply& reply, const std::string& reason) const;

    const ServerOptions& _options;
    Database& _database;
    PushHub& _pushHub;
    std::vector<Route> _routes;
};

/// The file of an upload. Refuses the call when there is none or `expectedHash` is not its "Data-Hash".
std::string_view verifiedUpload(const Request& request, std::string_view expectedHash);

} // namespace backend
