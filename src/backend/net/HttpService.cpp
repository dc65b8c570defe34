#include "backend/net/HttpService.h"

#include "backend/Secrets.h"
#include "backend/ServerOptions.h"
#include "backend/api/Caller.h"
#include "backend/api/Refusal.h"
#include "backend/api/Router.h"
#include "backend/net/Listening.h"
#include "backend/net/MemoryBudget.h"
#include "backend/net/Network.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_range.hpp>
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
/// A call that would hash a password and has waited this long for a place gets 503, so that a flood of them is
/// answered within the moment rather than held.
constexpr auto longestHashingWait = 5s;
/// Blocks this large are mapped apart from the heap, so that a burst of large bodies leaves nothing behind. Left to
/// itself, the C library raises this bound, from this same start, to the largest block freed so far and keeps up to
/// twice that unused in each thread's heap: after 16 uploads of 15 MiB a server held 330 MB, however long it waited.
/// Bodies that grow past it are mapped apart too, so that strangers' unfinished bodies leave no heap behind either.
constexpr int largeBlock = 128 * 1024;

/// Framing beyond the head and the body that a request may bring: chunk sizes, their extensions and a trailer.
constexpr std::size_t framingAllowance = 64 * 1024;
constexpr std::size_t smallestBodyBuffer = largeBlock;
constexpr std::size_t largestForcedReply = 64 * 1024;
/// A call that holds no more than this, a head and a short body, has a reserve of its own beyond the total budget, so
/// that long bodies from strangers, which cannot be shed once they wait for a worker, keep no short call out.
constexpr std::size_t shortCall = 64 * 1024;
/// What the parser and the heap spend on each field of a head beyond its text, as measured with many short fields.
constexpr std::size_t costOfField = 160;
/// RFC 2046 allows no longer boundary between the parts of a form.
constexpr std::size_t longestBoundary = 70;

/// The body as the parser decodes it, without its framing.
struct DecodedBody {
    using value_type = std::string;

    struct reader {
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body)
        {
        }
        void init(const boost::optional<std::uint64_t>&, boost::system::error_code& error) { error = {}; }
        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::system::error_code& error)
        {
            error = {};
            std::size_t count = 0;
            for (const auto buffer : boost::beast::buffers_range_ref(buffers)) {
                _body.append(static_cast<const char*>(buffer.data()), buffer.size());
                count += buffer.size();
            }
            return count;
        }
        void finish(boost::system::error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

/// How a call's method shapes its reply.
struct Method {
    /// The reply to a PUT carries the MD5 of its body.
    bool isPut = false;
    /// The reply to a HEAD has the headers of the body but not the body.
    bool isHead = false;
};

/// Makes room for `bytes` in `text`, and no more: reserving lets the library double what a string holds, and what a
/// connection holds is charged to its caller.
void reserveExactly(std::string& text, std::size_t bytes)
{
    if (bytes <= text.capacity())
        return;
    std::string grown;
    grown.reserve(bytes);
    grown.append(text);
    text.swap(grown);
}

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
    bytes += "\r\n";
    if (!method.isHead) {
        reserveExactly(bytes, bytes.size() + reply.body.size());
        bytes += reply.body;
    }
    return bytes;
}

Reply unreadable(Status status)
{
    return Refusal(status, "The request cannot be read").reply();
}

Reply busy()
{
    Reply reply = Refusal(Status::Unavailable, "The server is busy").reply();
    reply.retryAfterSeconds = 1;
    return reply;
}

Reply tooManyHashing()
{
    return Refusal::busy("Too many passwords are being checked").reply();
}

/// The head's fields that the router reads. A proxy may add its own "X-Forwarded-For" line rather than extend the
/// client's, so those lines are read as one list, in order.
Request headOf(const http::request<DecodedBody>& head, const std::string& peer)
{
    Request request;
    request.method = head.method_string();
    request.target = head.target();
    request.host = head[http::field::host];
    request.accessRnd = head["Access-Rnd"];
    request.accessHash = head["Access-Hash"];
    request.dataHash = head["Data-Hash"];
    request.peerAddress = peer;
    const auto [first, last] = head.equal_range("X-Forwarded-For");
    for (auto line = first; line != last; ++line)
        request.forwardedFor += (line == first ? "" : ", ") + std::string(line->value());
    return request;
}

/// The form that a body holds, as the library reads it: only the two kinds of form are named, so that nothing else
/// of the head reaches the library.
std::optional<std::string> formType(std::string_view contentType)
{
    const std::string_view type = contentType.substr(0, contentType.find(';'));
    if (boost::beast::iequals(type, "application/x-www-form-urlencoded"))
        return std::string(type);
    if (!boost::beast::iequals(type, "multipart/form-data"))
        return "";
    const auto start = contentType.find("boundary=");
    if (start == std::string_view::npos)
        return "";
    std::string_view boundary = contentType.substr(start + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty() || boundary.size() > longestBoundary)
        return std::nullopt;
    return "multipart/form-data; boundary=" + std::string(boundary);
}

/// A request's body behind a short head of the library's own, as the library reads it. What it writes is not needed.
class ArrivedBody : public httplib::Stream {
public:
    ArrivedBody(std::string head, std::string_view body) : _head(std::move(head)), _unread(_head), _body(body) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override
    {
        if (_unread.empty())
            std::swap(_unread, _body);
        const std::size_t count = _unread.copy(bytes, size);
        _unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char*, size_t size) override { return static_cast<ssize_t>(size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip.clear();
        port = 0;
    }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return -1; }

private:
    std::string _head;
    std::string_view _unread;
    std::string_view _body;
};

/// What became of the request that this thread is reading.
struct Outcome {
    Request* request = nullptr;
    std::optional<Reply> reply;
    int status = static_cast<int>(Status::BadRequest);
};

thread_local Outcome outcome;

} // namespace

/// Reads the fields of a request's query and form with the library's parsers. The head has been read already, with
/// its own limits; the library sees only the method and the form's type.
class HttpService::Protocol : private httplib::Server {
public:
    explicit Protocol(const Router& router)
    {
        const Handler answer = [&router](const httplib::Request& form, httplib::Response&) {
            Request& request = *outcome.request;
            httplib::Params query;
            if (const auto start = request.target.find('?'); start != std::string::npos)
                httplib::detail::parse_query_text(request.target.substr(start + 1), query);
            request.body = form.body;
            for (const auto& [name, value] : query)
                request.fields.emplace(name, value);
            for (const auto& [name, value] : form.params)
                request.fields.emplace(name, value);
            for (const auto& [name, part] : form.files)
                request.fields.emplace(name, part.content);
            outcome.reply = router.answer(std::move(request));
        };
        Get("/", answer).Post("/", answer).Put("/", answer).Delete("/", answer);
        set_payload_max_length(Router::largestBody());
        set_error_handler(
            [](const httplib::Request&, httplib::Response& response) { outcome.status = response.status; });
    }

    Reply answer(Request request, std::string_view contentType, std::string_view body)
    {
        outcome = {};
        outcome.request = &request;
        const auto form = formType(contentType);
        if (!form)
            return unreadable(Status::BadRequest);
        std::string head = request.method + " / HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        if (!form->empty())
            head += "Content-Type: " + *form + "\r\n";
        ArrivedBody stream(head + "\r\n", body);
        bool closed = false;
        try {
            process_request(stream, true, closed, [](httplib::Request&) {});
        } catch (const std::exception&) {
            // Only a request that is not HTTP makes the library throw.
        }
        if (outcome.reply)
            return std::move(*outcome.reply);
        return unreadable(static_cast<Status>(outcome.status));
    }
};

/// One connection, from its accept to its close: the request is read as it comes, within its time limits, and
/// the reply written once the router has it. Every step but the answering runs on a network thread. Whatever the
/// connection holds, framing and reply included, counts against its caller's memory budget.
class HttpService::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(HttpService& service, tcp::socket socket, Admission::Ticket ticket, std::string peer)
        : _service(service),
          _socket(std::move(socket)),
          _ticket(std::move(ticket)),
          _timer(_socket.get_executor()),
          _peer(std::move(peer)),
          _share(service._memory, _ticket.caller())
    {
        _call = std::make_unique<Call>();
        _call->parser.header_limit(largestHead);
        // The route decides once the head is in.
        _call->parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    /// Runs on the thread that accepted the connection: as nothing waits on it yet, its first steps may run
    /// there, and the request that has usually arrived with the accept goes to a worker without another hop.
    void start()
    {
        boost::system::error_code ignored;
        _socket.non_blocking(true, ignored);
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

    /// From the first wait on, the connection may make room for others, for its descriptor or for its memory: only
    /// a request that does not come whole with its accept waits, and only a reply that the socket does not take at
    /// once.
    void mayBeShed()
    {
        if (_mayBeShed)
            return;
        _mayBeShed = true;
        const auto shed = shedding();
        _ticket.await(shed);
        _share.await(shed);
    }

    /// Ends the connection on its own thread, unless a worker has taken its call meanwhile.
    std::function<void()> shedding()
    {
        return [weak = weak_from_this(), executor = _socket.get_executor()] {
            asio::post(executor, [weak] {
                if (const auto self = weak.lock(); self && self->_phase != Phase::Answering)
                    self->close();
            });
        };
    }

    /// Only a connection that waits keeps time: most requests come whole with their accept, and most clients have
    /// closed by the time that the reply is out, so they set no timer at all.
    void awaitBytes()
    {
        keepTime();
        if (_phase == Phase::Head || _phase == Phase::Body)
            mayBeShed();
        _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](boost::system::error_code error) {
            if (error)
                self->close();
            else
                self->receive();
        });
    }

    /// Holds what the connection keeps now, with room for `raw` unparsed bytes and a body of `body`, if the budgets
    /// allow it.
    bool hold(std::size_t raw, std::size_t body) { return _share.resize(_headBytes + raw + body + _reply.capacity()); }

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
        const bool cut = error && _phase != Phase::Farewell && _received > 0;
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
        _received += count;
        if (_received > _mostBytes) {
            refuse(unreadable(_phase == Phase::Head ? Status::BadRequest : Status::TooLarge));
            return;
        }
        std::string_view input(chunk.data(), count);
        if (!_raw.empty()) {
            if (!keepUnparsed(_raw.size() + count)) {
                refuse(busy());
                return;
            }
            _raw.append(input);
            input = _raw;
        }
        parse(input);
    }

    /// Makes room for `bytes` that the parser has not taken yet, within the budgets.
    bool keepUnparsed(std::size_t bytes)
    {
        if (bytes <= _raw.capacity())
            return true;
        const std::size_t room = std::max(bytes, std::min(2 * _raw.capacity(), _mostBytes));
        if (!hold(room, _call->parser.get().body().capacity()))
            return false;
        reserveExactly(_raw, room);
        return true;
    }

    /// Makes room in the body for `bytes` more, within the budgets. Past the C library's threshold each buffer is
    /// mapped apart, so what a body leaves behind goes back to the system.
    bool roomForBody(std::size_t bytes)
    {
        std::string& body = _call->parser.get().body();
        const std::size_t wanted = body.size() + bytes;
        if (wanted <= body.capacity())
            return true;
        const std::size_t room =
            std::max(wanted, std::min(std::max(2 * body.capacity(), smallestBodyBuffer), _expectedBody));
        if (!hold(_raw.capacity(), room))
            return false;
        reserveExactly(body, room);
        return _share.resize(_headBytes + _raw.capacity() + body.capacity());
    }

    /// Parses what has come, from the thread's buffer or from what was kept of the last time.
    void parse(std::string_view input)
    {
        std::size_t parsed = 0;
        while (parsed < input.size()) {
            if (_phase == Phase::Body && !roomForBody(input.size() - parsed)) {
                refuse(busy());
                return;
            }
            boost::system::error_code error;
            const std::size_t used =
                _call->parser.put(asio::buffer(input.data() + parsed, input.size() - parsed), error);
            parsed += used;
            if (error == http::error::need_more)
                break;
            if (error) {
                refuse(unreadable(error == http::error::body_limit ? Status::TooLarge : Status::BadRequest));
                return;
            }
            if (_phase == Phase::Head && _call->parser.is_header_done() && !screen(parsed))
                return;
            if (_call->parser.is_done()) {
                dispatch();
                return;
            }
            if (used == 0)
                break;
        }
        // What the parser has taken is kept in the head's fields or the body; only the rest is kept here.
        const std::string_view rest = input.substr(parsed);
        if (rest.empty()) {
            std::string().swap(_raw);
        } else if (rest.data() == _raw.data() + parsed) {
            _raw.erase(0, parsed);
        } else if (!keepUnparsed(rest.size())) {
            refuse(busy());
            return;
        } else {
            _raw.assign(rest);
        }
        hold(_raw.capacity(), _call->parser.get().body().capacity());
        awaitBytes();
    }

    /// Decides from the head what the body may be, or refuses the call before its body is read.
    bool screen(std::size_t headBytes)
    {
        const auto& head = _call->parser.get();
        _call->request = headOf(head, _peer);
        _method = {_call->request.method == "PUT", _call->request.method == "HEAD"};
        // The parser keeps each field apart, with its links, and the router's copy of what it reads.
        _headBytes = 2 * headBytes + costOfField * static_cast<std::size_t>(std::distance(head.begin(), head.end()));
        if (!hold(_raw.capacity(), 0)) {
            refuse(busy());
            return false;
        }
        const auto length = _call->parser.content_length();
        Router::Screening screening =
            _service._router.screen(_call->request, length ? std::optional(*length) : std::nullopt);
        if (screening.refusal) {
            refuse(std::move(*screening.refusal));
            return false;
        }
        _call->parser.body_limit(screening.bodyLimit);
        _expectedBody = length ? static_cast<std::size_t>(*length) : screening.bodyLimit;
        _mostBytes = headBytes + screening.bodyLimit + framingAllowance;
        if (!_call->parser.is_done() && boost::beast::iequals(head[http::field::expect], "100-continue")) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(_socket.native_handle(), goOn.data(), goOn.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        _phase = Phase::Body;
        return true;
    }

    void dispatch()
    {
        _ticket.settle();
        _share.keep();
        _mayBeShed = false;
        std::string().swap(_raw);
        _phase = Phase::Answering;
        // Asked on the worker that answers the call, before its reply is built.
        _call->request.roomForReply = [this](std::size_t bytes) { return _share.resize(_share.held() + bytes); };
        _timer.cancel();
        // Calls wait their turn by caller, as the throttles count them, so that a flood from some delays no other.
        _call->request.caller = _service._router.caller(_call->request);
        _dispatched = Clock::now();
        // Signed with the body, which the caller has sent now; a forged call that would hash waits for no place.
        _call->request.body = _call->parser.get().body();
        _kind = _service._router.hashesPassword(_call->request) ? TurnQueue::Kind::Hashing : TurnQueue::Kind::Usual;
        if (!_service._workers.add(_call->request.caller, [self = shared_from_this()] { self->answer(); }, _kind))
            refuse(tooManyHashing());
    }

    /// Runs on a worker. Nothing else touches the connection meanwhile, so the reply goes out from here at once,
    /// as far as the socket takes it.
    void answer()
    {
        const bool waitedTooLong = _kind == TurnQueue::Kind::Hashing && Clock::now() - _dispatched > longestHashingWait;
        const Reply reply = _share.isSpent() ? busy()
                            : waitedTooLong  ? tooManyHashing()
                                             : _service._protocol->answer(std::move(_call->request),
                                                                          _call->parser.get()[http::field::content_type],
                                                                          _call->parser.get().body());
        _call.reset();
        _headBytes = 0;
        _reply = wireBytes(reply, _method);
        // A file that the budgets have no room for is not kept; a short reply, which may tell of a change that is
        // done, goes out in any case and overdraws them a little.
        if (!_share.resize(_reply.capacity()) && _reply.size() > largestForcedReply)
            _reply = wireBytes(busy(), _method);
        _share.force(_reply.capacity());
        const ssize_t sent = ::send(_socket.native_handle(), _reply.data(), _reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        _sent = sent > 0 ? static_cast<std::size_t>(sent) : 0;
        // The client reads up to the end of the stream, so that goes out with the reply too.
        _shutDown = _sent == _reply.size() && ::shutdown(_socket.native_handle(), SHUT_WR) == 0;
        asio::post(_socket.get_executor(), [self = shared_from_this()] { self->sendRest(); });
    }

    void refuse(const Reply& reply)
    {
        std::string().swap(_raw);
        _call.reset();
        _headBytes = 0;
        send(wireBytes(reply, _method));
    }

    void send(std::string bytes)
    {
        _reply = std::move(bytes);
        _share.force(_reply.capacity());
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
                // A reader that keeps the reply waiting may make room for others, and has 10 s for each step.
                mayBeShed();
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
        if (!std::exchange(_shutDown, true)) {
            boost::system::error_code ignored;
            _socket.shutdown(tcp::socket::shutdown_send, ignored);
        }
        std::string().swap(_reply);
        std::string().swap(_raw);
        _share.force(0);
        _phase = Phase::Farewell;
        _farewellFrom = Clock::now();
        // The reply is out, and all that is left is the client's close, which may lag behind it for a second: the
        // place is a newcomer's meanwhile. It holds no memory now, so it makes room for descriptors only.
        if (!_mayBeShed)
            _ticket.await(shedding());
        receive();
    }

    void close()
    {
        if (_phase == Phase::Closed)
            return;
        const bool isAnswering = std::exchange(_phase, Phase::Closed) == Phase::Answering;
        _ticket.settle();
        _timer.cancel();
        boost::system::error_code ignored;
        _socket.close(ignored);
        if (!isAnswering) {
            // What the connection held is free at once, not when the last of its handlers has run.
            std::string().swap(_raw);
            _call.reset();
            std::string().swap(_reply);
            _share.keep();
            _share.force(0);
        }
    }

    HttpService& _service;
    tcp::socket _socket;
    Admission::Ticket _ticket;
    asio::steady_timer _timer;
    bool _timerWaits = false;
    bool _mayBeShed = false;
    std::string _peer;
    MemoryBudget::Share _share;
    Phase _phase = Phase::Head;
    Clock::time_point _accepted = Clock::now();
    Clock::time_point _lastProgress = _accepted;
    Clock::time_point _farewellFrom;
    Clock::time_point _dispatched;
    TurnQueue::Kind _kind = TurnQueue::Kind::Usual;
    /// What the request holds, which goes once it is answered or refused. It lies apart from the connection, which
    /// it would otherwise take past the size that the C library allocates quickly.
    struct Call {
        http::request_parser<DecodedBody> parser;
        Request request;
    };
    std::unique_ptr<Call> _call;
    /// What has come and the parser has not taken yet.
    std::string _raw;
    /// Every byte that has come, framing included, and how many may come before the request is too large.
    std::size_t _received = 0;
    std::size_t _mostBytes = largestHead + framingAllowance;
    std::size_t _headBytes = 0;
    std::size_t _expectedBody = 0;
    Method _method;
    std::string _reply;
    std::size_t _sent = 0;
    /// The end of the stream has gone out after the reply.
    bool _shutDown = false;
};

HttpService::HttpService(Network& network, const std::string& address, int port, const Router& router,
                         const ServerOptions& options)
    : _router(router),
      _memory(std::make_shared<MemoryBudget>(options.memoryPerAddress, options.memoryInAll, shortCall)),
      _protocol(std::make_unique<Protocol>(router))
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
