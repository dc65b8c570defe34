#include "backend/net/HttpService.h"

#include "backend/Secrets.h"
#include "backend/api/Refusal.h"
#include "backend/api/Router.h"
#include "backend/net/RequestStream.h"

namespace backend {
namespace {

constexpr std::size_t largestBody = std::size_t{16} << 20;

Request translated(const httplib::Request& http)
{
    Request request;
    request.method = http.method;
    request.target = http.target;
    request.host = http.get_header_value("Host");
    request.accessRnd = http.get_header_value("Access-Rnd");
    request.accessHash = http.get_header_value("Access-Hash");
    request.dataHash = http.get_header_value("Data-Hash");
    request.peerAddress = http.remote_addr;
    request.forwardedFor = http.get_header_value("X-Forwarded-For");
    request.body = http.body;
    for (const auto& [name, value] : http.params)
        request.fields.emplace(name, value);
    for (const auto& [name, part] : http.files)
        request.fields.emplace(name, part.content);
    return request;
}

void fill(httplib::Response& response, Reply reply)
{
    response.status = static_cast<int>(reply.status);
    response.body = std::move(reply.body);
    if (!response.body.empty())
        response.set_header("Content-Type", reply.contentType);
    if (reply.retryAfterSeconds)
        response.set_header("Retry-After", std::to_string(*reply.retryAfterSeconds));
}

/// Switches off the library's extras: no app uses them, and each lets a small request cost much memory.
void keepPlain(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Content-Encoding");
    request.headers.erase("Accept-Encoding");
    // The router reads the target as it was written, so the library has a single route to match.
    request.path = "/";
}

} // namespace

/// Opens the library's handling of a single request to our own accept loop.
class HttpService::Protocol : private httplib::Server {
public:
    Protocol(const Router& router, const StopSignal& stop) : _stop(stop)
    {
        const Handler answer = [&router](const httplib::Request& request, httplib::Response& response) {
            fill(response, router.answer(translated(request)));
            if (request.method == "PUT")
                response.set_header("Data-Hash", md5Hex(response.body));
        };
        Get("/", answer).Post("/", answer).Put("/", answer).Delete("/", answer);
        set_payload_max_length(largestBody);
        set_error_handler(HandlerWithResponse(explainRefusal));
        set_post_routing_handler(stateLengthOnce);
    }

    void serve(const Descriptor& connection)
    {
        RequestStream stream(connection, _stop);
        bool closed = false;
        try {
            process_request(stream, true, closed, [&stream](httplib::Request& request) {
                keepPlain(request);
                stream.allowBody(largestBody);
            });
        } catch (const std::exception&) {
            // Only a request that is not HTTP makes the library throw, and closing is answer enough for it.
            return;
        }
        stream.finish();
    }

private:
    /// Gives the refusals that the library makes itself the same body as ours.
    static HandlerResponse explainRefusal(const httplib::Request&, httplib::Response& response)
    {
        if (response.body.empty())
            fill(response, Refusal(static_cast<Status>(response.status), "The request cannot be read").reply());
        return HandlerResponse::Unhandled;
    }

    /// The library leaves the length out of its earliest refusals and adds it to every other reply.
    static void stateLengthOnce(const httplib::Request&, httplib::Response& response)
    {
        response.headers.erase("Content-Length");
        response.set_header("Content-Length", std::to_string(response.body.size()));
    }

    const StopSignal& _stop;
};

HttpService::HttpService(const std::string& address, int port, const Router& router)
    : _protocol(std::make_unique<Protocol>(router, _stop)),
      _pool(std::bind_front(&Protocol::serve, _protocol.get())),
      _listener(address, port, [this](Descriptor connection) {
          _pool.add(std::move(connection));
          return Descriptor();
      })
{
}

HttpService::~HttpService()
{
    _stop.raise();
}

} // namespace backend
