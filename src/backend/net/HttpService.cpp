#include "backend/net/HttpService.h"

#include "backend/Secrets.h"
#include "backend/api/Refusal.h"
#include "backend/api/Router.h"
#include "backend/net/Listening.h"
#include "backend/net/Network.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <httplib.h>

#include <malloc.h>
#include <sys/socket.h>

#include <array>
#include <limits>

namespace backend {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t largestHead = 16 * 1024;
constexpr auto longestHead = 10s;
constexpr auto longestExchange = 60s;
constexpr auto longestPause = 10s;
constexpr auto longestFarewell = 1s;
/// Blocks this large are mapped apart from the heap, so that a burst of large bodies leaves nothing behind. Left to
/// itself, the C library raises this bound to the largest block freed so far and keeps up to twice that unused in
/// each thread's heap: after 16 uploads of 15 MiB a server held 330 MB, however long it waited.
constexpr int largeBlock = 1 << 20;

/// Lets the parser frame a body that is kept, as it came, with the rest of the request.
struct FramedBody {
    struct value_type {};

    struct reader {
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type&)
        {
        }
        void init(const boost::optional<std::uint64_t>&, boost::system::error_code& error) { error = {}; }
        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::system::error_code& error)
        {
            error = {};
            return asio::buffer_size(buffers);
        }
        void finish(boost::system::error_code& error) { error = {}; }
    };
};

/// How a call's method shapes its reply.
struct Method {
    /// The reply to a PUT carries the MD5 of its body.
    bool isPut = false;
    /// The reply to a HEAD has the headers of the body but not the body.
    bool isHead = false;
};

/// The reply's bytes, with the headers in the order that the apps have always had them.
std::string wireBytes(const Reply& reply, Method method)
{
    const auto status = static_cast<unsigned>(reply.status);
    std::string bytes = "HTTP/1.1 " + std::to_string(status) + ' ' +
                        std::string(http::obsolete_reason(http::status(status))) +
                        "\r\nConnection: close\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.body.empty())
        bytes += std::string("Content-Type: ") + reply.contentType + "\r\n";
    if (method.isPut)
        bytes += "Data-Hash: " + md5Hex(reply.body) + "\r\n";
    if (reply.retryAfterSeconds)
        bytes += "Retry-After: " + std::to_string(*reply.retryAfterSeconds) + "\r\n";
    return bytes + "\r\n" + (method.isHead ? "" : reply.body);
}

Reply unreadable(Status status)
{
    return Refusal(status, "The request cannot be read").reply();
}

/// A proxy may add its own header line rather than extend the client's, so the lines are read as one list, in order.
std::string forwardedFor(const httplib::Request& http)
{
    std::string chain;
    const std::size_t count = http.get_header_value_count("X-Forwarded-For");
    for (std::size_t line = 0; line < count; ++line)
        chain += (line == 0 ? "" : ", ") + http.get_header_value("X-Forwarded-For", line);
    return chain;
}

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
    request.forwardedFor = forwardedFor(http);
    request.body = http.body;
    for (const auto& [name, value] : http.params)
        request.fields.emplace(name, value);
    for (const auto& [name, part] : http.files)
        request.fields.emplace(name, part.content);
    return request;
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

/// A request that has arrived whole, as the library reads it. What the library writes is not needed.
class ArrivedRequest : public httplib::Stream {
public:
    ArrivedRequest(std::string_view bytes, std::string peer) : _unread(bytes), _peer(std::move(peer)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override
    {
        const std::size_t count = _unread.copy(bytes, size);
        _unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char*, size_t size) override { return static_cast<ssize_t>(size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = _peer;
        port = 0;
    }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return -1; }

private:
    std::string_view _unread;
    std::string _peer;
};

/// What became of the request that this thread is reading.
struct Outcome {
    std::optional<Reply> reply;
    int status = static_cast<int>(Status::BadRequest);
};

thread_local Outcome outcome;

} // namespace

/// Reads a request that has arrived whole into the router's terms, with the library's parser of queries and forms.
class HttpService::Protocol : private httplib::Server {
public:
    explicit Protocol(const Router& router)
    {
        const Handler answer = [&router](const httplib::Request& request, httplib::Response&) {
            outcome.reply = router.answer(translated(request));
        };
        Get("/", answer).Post("/", answer).Put("/", answer).Delete("/", answer);
        set_payload_max_length(Router::largestBody());
        set_error_handler(
            [](const httplib::Request&, httplib::Response& response) { outcome.status = response.status; });
    }

    Reply answer(std::string_view bytes, const std::string& peer)
    {
        outcome = {};
        ArrivedRequest stream(bytes, peer);
        bool closed = false;
        try {
            process_request(stream, true, closed, keepPlain);
        } catch (const std::exception&) {
            // Only a request that is not HTTP makes the library throw.
        }
        if (outcome.reply)
            return std::move(*outcome.reply);
        return unreadable(static_cast<Status>(outcome.status));
    }
};

/// One connection, from its accept to its close: the request is read as it comes, within its time limits, and
/// the reply written once the router has it. Every step but the answering runs on a network thread.
class HttpService::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(HttpService& service, tcp::socket socket, Admission::Ticket ticket, std::string peer)
        : _service(service),
          _socket(std::move(socket)),
          _ticket(std::move(ticket)),
          _timer(_socket.get_executor()),
          _peer(std::move(peer))
    {
        _parser.header_limit(largestHead);
        // The route decides once the head is in.
        _parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    /// Runs on the thread that accepted the connection: as nothing waits on it yet, its first steps may run
    /// there, and the request that has usually arrived with the accept goes to a worker without another hop.
    void start()
    {
        boost::system::error_code ignored;
        _socket.non_blocking(true, ignored);
        keepTime();
        receive();
    }

private:
    enum class Phase { Head, Body, Answering, Replying, Farewell, Closed };

    /// When the present phase runs out.
    Clock::time_point due() const
    {
        switch (_phase) {
        case Phase::Head: return _accepted + longestHead;
        case Phase::Body: return std::min(_accepted + longestExchange, _lastProgress + longestPause);
        case Phase::Replying: return _lastProgress + longestPause;
        case Phase::Farewell: return _farewellFrom + longestFarewell;
        default: return Clock::time_point::max();
        }
    }

    /// A single wait in the timer queue, which moves on to the latest due time when it ends early.
    void keepTime()
    {
        if (_phase == Phase::Answering || _phase == Phase::Closed)
            return;
        if (_timerWaits) {
            if (_timer.expiry() > due())
                _timer.cancel();
            return;
        }
        _timerWaits = true;
        _timer.expires_at(due());
        _timer.async_wait([self = shared_from_this()](boost::system::error_code) {
            self->_timerWaits = false;
            if (self->_phase == Phase::Closed)
                return;
            if (Clock::now() >= self->due())
                self->close();
            else
                self->keepTime();
        });
    }

    void awaitBytes()
    {
        if (!_mayBeShed && (_phase == Phase::Head || _phase == Phase::Body)) {
            // Only a request that does not come with its accept waits, and only then may it make room for others.
            _mayBeShed = true;
            _ticket.await([weak = weak_from_this(), executor = _socket.get_executor()] {
                asio::post(executor, [weak] {
                    if (const auto self = weak.lock();
                        self && (self->_phase == Phase::Head || self->_phase == Phase::Body))
                        self->close();
                });
            });
        }
        _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](boost::system::error_code error) {
            if (error)
                self->close();
            else
                self->receive();
        });
    }

    void receive()
    {
        if (_phase == Phase::Closed)
            return;
        // Every connection that this thread serves reads into the same place, and keeps only what it needs.
        thread_local std::array<char, 64 * 1024> chunk;
        boost::system::error_code error;
        const std::size_t count = _socket.read_some(asio::buffer(chunk), error);
        if (error == asio::error::would_block || error == asio::error::try_again || error == asio::error::interrupted) {
            awaitBytes();
            return;
        }
        const bool cut = error && _phase != Phase::Farewell && !_bytes.empty();
        if (error) {
            // A peer that stopped writing half-way may still read why it is refused.
            if (cut)
                refuse(unreadable(Status::BadRequest));
            else
                close();
            return;
        }
        _lastProgress = Clock::now();
        if (_phase == Phase::Farewell) {
            awaitBytes();
            return;
        }
        _bytes.append(chunk.data(), count);
        parse();
    }

    void parse()
    {
        while (_parsed < _bytes.size()) {
            boost::system::error_code error;
            const std::size_t used = _parser.put(asio::buffer(_bytes.data() + _parsed, _bytes.size() - _parsed), error);
            _parsed += used;
            if (error == http::error::need_more)
                break;
            if (error) {
                refuse(unreadable(error == http::error::body_limit ? Status::TooLarge : Status::BadRequest));
                return;
            }
            if (_phase == Phase::Head && _parser.is_header_done() && !screen())
                return;
            if (_parser.is_done()) {
                dispatch();
                return;
            }
            if (used == 0)
                break;
        }
        keepTime();
        awaitBytes();
    }

    /// Decides from the head what the body may be, or refuses the call before its body is read.
    bool screen()
    {
        const auto& head = _parser.get();
        Request request;
        request.method = head.method_string();
        request.target = head.target();
        request.host = head[http::field::host];
        request.accessRnd = head["Access-Rnd"];
        request.accessHash = head["Access-Hash"];
        request.dataHash = head["Data-Hash"];
        request.peerAddress = _peer;
        request.forwardedFor = head["X-Forwarded-For"];
        _method = {request.method == "PUT", request.method == "HEAD"};
        const auto length = _parser.content_length();
        Router::Screening screening =
            _service._router.screen(std::move(request), length ? std::optional(*length) : std::nullopt);
        if (screening.refusal) {
            refuse(std::move(*screening.refusal));
            return false;
        }
        _parser.body_limit(screening.bodyLimit);
        if (length)
            _bytes.reserve(_parsed + *length);
        if (!_parser.is_done() && boost::beast::iequals(head[http::field::expect], "100-continue")) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(_socket.native_handle(), goOn.data(), goOn.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        _phase = Phase::Body;
        return true;
    }

    void dispatch()
    {
        _ticket.settle();
        _phase = Phase::Answering;
        _timer.cancel();
        // Calls wait their turn by caller, as the throttles count them, so that a flood from some delays no other.
        Request head;
        head.peerAddress = _peer;
        const char* separator = "";
        const auto [first, last] = _parser.get().equal_range("X-Forwarded-For");
        for (const auto& line : std::ranges::subrange(first, last)) {
            head.forwardedFor += separator + std::string(line.value());
            separator = ", ";
        }
        _service._workers.add(_service._router.caller(head), [self = shared_from_this()] { self->answer(); });
    }

    /// Runs on a worker. Nothing else touches the connection meanwhile, so the reply goes out from here at once,
    /// as far as the socket takes it.
    void answer()
    {
        const Reply reply = _service._protocol->answer(_bytes, _peer);
        std::string().swap(_bytes);
        _reply = wireBytes(reply, _method);
        const ssize_t sent = ::send(_socket.native_handle(), _reply.data(), _reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        _sent = sent > 0 ? static_cast<std::size_t>(sent) : 0;
        // The client reads up to the end of the stream, so that goes out with the reply too.
        if (_sent == _reply.size())
            ::shutdown(_socket.native_handle(), SHUT_WR);
        asio::post(_socket.get_executor(), [self = shared_from_this()] { self->sendRest(); });
    }

    void refuse(const Reply& reply) { send(wireBytes(reply, _method)); }

    void send(std::string bytes)
    {
        _reply = std::move(bytes);
        _sent = 0;
        sendRest();
    }

    void sendRest()
    {
        _phase = Phase::Replying;
        _lastProgress = Clock::now();
        while (_sent < _reply.size()) {
            boost::system::error_code error;
            const std::size_t count =
                _socket.write_some(asio::buffer(_reply.data() + _sent, _reply.size() - _sent), error);
            if (error == asio::error::would_block || error == asio::error::try_again) {
                keepTime();
                _socket.async_wait(tcp::socket::wait_write,
                                   [self = shared_from_this()](boost::system::error_code waited) {
                                       if (waited)
                                           self->close();
                                       else
                                           self->sendRest();
                                   });
                return;
            }
            if (error && error != asio::error::interrupted) {
                close();
                return;
            }
            _sent += count;
            _lastProgress = Clock::now();
        }
        sayFarewell();
    }

    /// Closing a socket that has unread bytes would reset it and might lose the reply, so those are read first.
    void sayFarewell()
    {
        boost::system::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_send, ignored);
        std::string().swap(_reply);
        std::string().swap(_bytes);
        _phase = Phase::Farewell;
        _farewellFrom = Clock::now();
        keepTime();
        receive();
    }

    void close()
    {
        if (_phase == Phase::Closed)
            return;
        _phase = Phase::Closed;
        _ticket.settle();
        _timer.cancel();
        boost::system::error_code ignored;
        _socket.close(ignored);
    }

    HttpService& _service;
    tcp::socket _socket;
    Admission::Ticket _ticket;
    asio::steady_timer _timer;
    bool _timerWaits = false;
    bool _mayBeShed = false;
    std::string _peer;
    Phase _phase = Phase::Head;
    Clock::time_point _accepted = Clock::now();
    Clock::time_point _lastProgress = _accepted;
    Clock::time_point _farewellFrom;
    http::request_parser<FramedBody> _parser;
    std::string _bytes;
    std::size_t _parsed = 0;
    Method _method;
    std::string _reply;
    std::size_t _sent = 0;
};

HttpService::HttpService(Network& network, const std::string& address, int port, const Router& router)
    : _router(router), _protocol(std::make_unique<Protocol>(router))
{
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
    Descriptor listening = listenOn(address, port);
    _port = portOf(listening);
    network.listen(
        listening.release(), Admission::Kind::Http,
        [this](tcp::socket socket, Admission::Ticket ticket, std::string peer) {
            std::make_shared<Exchange>(*this, std::move(socket), std::move(ticket), std::move(peer))->start();
        });
}

HttpService::~HttpService() = default;

} // namespace backend
