/*
 * Matches a call to the first fitting route, checks its signature, and runs the handler inside the
 * kind of database access that the route's kind asks for. `screen` and `hashesPassword` answer
 * questions about a call ahead of `answer`, which finds the route and checks the signature again
 * and so relies on neither. Refusals and other exceptions become replies here, and each answered
 * call is logged once with its route's pattern.
 */
#include "backend/api/Router.h"

#include "backend/Secrets.h"
#include "backend/Text.h"
#include "backend/api/Caller.h"
#include "backend/api/JsonBody.h"
#include "backend/api/Refusal.h"
#include "backend/api/Signature.h"
#include "backend/net/PushHub.h"
#include "backend/store/Database.h"

#include <QByteArray>

namespace backend {
namespace {

std::string_view takeSegment(std::string_view& path)
{
    // "GET /users/7" yields "GET ", "users" and "7", so the method is compared as a segment like
    // the rest. The last segment has no slash after it, and `min` keeps the cut within the text.
    const std::string_view segment = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), segment.size() + 1));
    return segment;
}

/// Segments are cut before they are unescaped, so an escaped slash in a code stays inside it.
bool matches(std::string_view pattern, std::string_view call, Request& request)
{
    // `findRoute` tries route after route on one request, so numbers gathered by a pattern that
    // failed later on must not remain.
    request.numbers.clear();
    while (!pattern.empty() && !call.empty()) {
        const std::string_view expected = takeSegment(pattern);
        const std::string_view segment = takeSegment(call);
        if (expected == "{code}")
            request.code = QByteArray::fromPercentEncoding({segment.data(), std::ssize(segment)}).toStdString();
        else if (const auto number = parseDecimal(segment); number && expected == "{n}")
            request.numbers.push_back(*number);
        else if (segment != expected || expected == "{n}")
            return false;
    }
    // Both must run out together: "GET /users" does not match "GET /users/{n}".
    return pattern.empty() && call.empty();
}

constexpr std::size_t largestUpload = std::size_t{16} << 20;

std::size_t bodyLimitOf(std::string_view call, Router::Kind kind)
{
    if (kind == Router::Kind::Upload)
        return largestUpload;
    // Error reports get 4 MiB and other calls 512 KiB.
    return call == "POST /logs" ? JsonBody::reportLimit : JsonBody::usualLimit;
}

} // namespace

Router::Router(const ServerOptions& options, Database& database, PushHub& pushHub)
    : _options(options), _database(database), _pushHub(pushHub)
{
}

Reply Router::answer(Request request) const
{
    // Fills in the request's numbers and code, which the handler reads.
    const Route* route = findRoute(request);
    if (request.caller.empty())
        request.caller = callerOf(request, _options.trustedProxies);
    Reply reply;
    std::string reason;
    try {
        // Thrown inside the `try`, so that an unknown call is answered and logged like any other
        // refusal.
        if (!route)
            throw Refusal(Status::NotFound, "No such call");
        checkSignature(*route, request);
        reply = run(*route, request);
    } catch (const Refusal& refusal) {
        reply = refusal.reply();
        reason = refusal.what();
    } catch (const std::exception& fault) {
        // The fault's own text goes to the log only; the client gets a fixed sentence.
        reply = Refusal(Status::ServerFault, "The server could not do this").reply();
        reason = fault.what();
    }
    // By now `run` has returned, so its transaction is over. A failed call has had its reply
    // replaced by one without a push.
    if (reply.push)
        _pushHub.send(reply.push->userId, reply.push->message);
    log(route, reply, reason);
    return reply;
}

std::vector<std::string_view> Router::calls() const
{
    std::vector<std::string_view> calls;
    // The views point at the text given to `add`, which must outlive the router.
    for (const Route& route : _routes)
        calls.push_back(route.call);
    return calls;
}

std::string Router::caller(const Request& head) const
{
    return callerOf(head, _options.trustedProxies);
}

Router::Screening Router::screen(Request& head, std::optional<std::uint64_t> bodyLength) const
{
    const Route* route = findRoute(head);
    // An unknown call is not refused here: it gets the usual limit, and `answer` gives the 404.
    Screening screening{route ? bodyLimitOf(route->call, route->kind) : JsonBody::usualLimit, {}};
    try {
        // Without a declared length nothing can be compared yet, so whoever reads the body has to
        // hold it to `bodyLimit`.
        if (bodyLength && *bodyLength > screening.bodyLimit)
            throw Refusal(Status::TooLarge, "The body is longer than this call allows");
        // An upload signs its Data-Hash header, so a forged one costs no body.
        if (route && route->kind == Kind::Upload)
            checkSignature(*route, head);
    } catch (const Refusal& refusal) {
        screening.refusal = refusal.reply();
        log(route, *screening.refusal, refusal.what());
    }
    return screening;
}

bool Router::hashesPassword(Request& request) const
{
    const Route* route = findRoute(request);
    // The kind is tested first, so other calls cost no signature here.
    if (!route || route->kind != Kind::HashesPassword)
        return false;
    try {
        checkSignature(*route, request);
        return true;
    } catch (const Refusal&) {
        // Not logged, since `answer` checks again and reports the refusal.
        return false;
    }
}

std::size_t Router::largestBody()
{
    // Must stay the greatest value that `bodyLimitOf` can return: 16 MiB against 4 MiB and 512
    // KiB.
    return largestUpload;
}

void Router::log(const Route* route, const Reply& reply, const std::string& reason) const
{
    // The route's pattern is logged and never the path, which may hold a transfer code.
    _options.log(std::string(route ? route->call : "?") + " | " + std::to_string(static_cast<int>(reply.status)) +
                 (reason.empty() ? "" : " | " + reason));
}

const Router::Route* Router::findRoute(Request& request) const
{
    // The query is cut for matching only: "GET /users/7?x=1" is looked up as "GET /users/7".
    const std::string call = request.method + ' ' + request.target.substr(0, request.target.find('?'));
    // The first match wins, so a literal route must be added before one with "{code}" in the same
    // place.
    for (const Route& route : _routes) {
        if (matches(route.call, call, request))
            return &route;
    }
    return nullptr;
}

void Router::checkSignature(const Route& route, const Request& request) const
{
    if (route.kind == Kind::Unsigned)
        return;
    // The client signs the full address it called, query included. The configured public address
    // takes precedence, as the Host header may differ from it behind a proxy.
    const std::string root = _options.publicUrl.empty() ? "http://" + request.host : _options.publicUrl;
    // Since an upload's payload is a header, `screen` can check it before the body has come.
    const std::string_view payload = route.kind == Kind::Upload ? request.dataHash : request.body;
    const std::string expected =
        signatureOf(_options.signingKey, request.accessRnd, request.method, root + request.target, payload);
    if (!sameSecret(expected, request.accessHash))
        throw Refusal(Status::Unauthorized, "The signature is wrong: check the key and the server's address");
}

Reply Router::run(const Route& route, const Request& request) const
{
    // These handlers open their own transactions, so none may be held around them.
    if (route.kind == Kind::OwnTransactions || route.kind == Kind::HashesPassword)
        return route.handler(request);
    if (route.kind == Kind::ReadOnly)
        return _database.read([&] { return route.handler(request); });
    // Usual, upload and unsigned calls come here; a `Refusal` from the handler passes out through
    // `transact`.
    return _database.transact([&] { return route.handler(request); });
}

std::string_view verifiedUpload(const Request& request, std::string_view expectedHash)
{
    // A view into the request's own data, valid only while that lives. An empty file counts as a
    // missing one.
    const std::string_view file = request.field("dump");
    if (file.empty())
        throw Refusal(Status::BadRequest, "The form has no \"dump\"");
    // The signature covers the header and not the file, so this comparison is what ties the file
    // to the signature.
    if (!sameSecret(expectedHash, request.dataHash))
        throw Refusal(Status::BadRequest, "The upload does not match its Data-Hash");
    return file;
}

} // namespace backend
