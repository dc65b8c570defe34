/*
 * Serves canned HTTP replies on a loopback port from one thread, which takes connections one after
 * another. Each complete request is recorded and matched against the path rules; the chosen answer
 * is sent, fetched from a real server, or followed by leaving the connection open. The mutex
 * guards the rules, the recorded requests and the open connections, which the thread shares with
 * callers. Shutting down the listener ends the thread.
 */
#include "support/FakeHttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr auto endOfHead = "\r\n\r\n";

sockaddr_in loopback(int port)
{
    return {.sin_family = AF_INET, .sin_port = htons(quint16(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool readMore(int socket, QByteArray& bytes)
{
    std::array<char, 16384> chunk{};
    const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
    if (count > 0)
        bytes.append(chunk.data(), count);
    // False stands for a closed connection, an error and a receive timeout alike.
    return count > 0;
}

void writeAll(int socket, const QByteArray& bytes)
{
    ::send(socket, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
}

std::optional<FakeHttpServer::Request> readRequest(int socket, QByteArray& raw)
{
    // TCP keeps no message bounds: the head may come in pieces, and the last piece may already
    // hold some of the body.
    while (!raw.contains(endOfHead)) {
        if (!readMore(socket, raw))
            return std::nullopt;
    }
    const qsizetype bodyStart = raw.indexOf(endOfHead) + qstrlen(endOfHead);
    QByteArrayList lines = raw.left(bodyStart).trimmed().split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    FakeHttpServer::Request request{requestLine.value(0), requestLine.value(1)};
    // Names are lowered so that the lookup below works however the client writes them:
    // "Content-Length: 12" is stored as "content-length" with "12".
    for (const QByteArray& line : lines)
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // A head of 120 bytes announcing 30 waits for 150 in all. Without the header the length is 0
    // and the request is complete.
    while (raw.size() < bodyStart + request.headers.value("content-length").toInt()) {
        if (!readMore(socket, raw))
            return std::nullopt;
    }
    request.body = raw.mid(bodyStart);
    return request;
}

QByteArray askRealServer(int port, const QByteArray& request)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    QByteArray reply;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        writeAll(socket, request);
        // No length is parsed: the reply ends when the other side closes. A failed connection
        // yields an empty reply.
        while (readMore(socket, reply)) {
        }
    }
    ::close(socket);
    return reply;
}

} // namespace

FakeHttpServer::Answer FakeHttpServer::reply(int status, const QByteArray& body, const QByteArray& headers)
{
    // `headers` goes in as it is, so each line in it must bring its own "\r\n".
    return {"HTTP/1.1 " + QByteArray::number(status) + " Fake\r\nConnection: close\r\n" + headers +
            "Content-Length: " + QByteArray::number(body.size()) + endOfHead + body};
}

FakeHttpServer::Answer FakeHttpServer::html()
{
    return reply(200, "<!DOCTYPE html><html><body>Accept our terms to go online</body></html>");
}

FakeHttpServer::Answer FakeHttpServer::cutOff()
{
    // What does arrive would pass for a whole reply.
    const QByteArray rest(100, ' ');
    // The head announces 108 bytes, 8 of JSON and 100 spaces, but only the 8 are sent.
    return {reply(200, R"({"id":7})" + rest).bytes.chopped(rest.size())};
}

FakeHttpServer::FakeHttpServer() : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Port 0 lets the system pick a free one, which getsockname then reports.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (::bind(_listener, name, length) != 0 || ::listen(_listener, SOMAXCONN) != 0 ||
        ::getsockname(_listener, name, &length) != 0)
        throw std::runtime_error("The fake server cannot listen");
    _port = ntohs(address.sin_port);
    // Has to precede the thread, because answerFor relies on some rule matching. The empty prefix
    // matches every path.
    answer(reply(200, "{}"));
    _thread = std::thread(&FakeHttpServer::serve, this);
}

FakeHttpServer::~FakeHttpServer()
{
    goDown();
    ::close(_listener);
}

QByteArray FakeHttpServer::settings(double timeout, const QString& key) const
{
    return QString(R"({"server": {"host": "127.0.0.1:%1", "pushPort": 0, "signingKey": "%3"},
                       "timeouts": {"request": %2, "transfer": %2, "startUp": %2}})")
        .arg(QString::number(_port), QString::number(timeout), key)
        .toUtf8();
}

void FakeHttpServer::answer(Answer answer)
{
    const std::lock_guard lock(_mutex);
    // Drops the prefix rules too, so those have to be added after this call.
    _answers.clear();
    _answers.emplace_back(QByteArray(), std::move(answer));
}

void FakeHttpServer::answer(const QByteArray& pathPrefix, Answer answer)
{
    const std::lock_guard lock(_mutex);
    // The first match wins, so a newer rule goes before older ones and before the catch-all.
    _answers.emplace(_answers.begin(), pathPrefix, std::move(answer));
}

void FakeHttpServer::goDown()
{
    ::shutdown(_listener, SHUT_RDWR);
    // Lets the destructor call this again after a test already has.
    if (_thread.joinable())
        _thread.join();
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requests(const QByteArray& pathPrefix) const
{
    const std::lock_guard lock(_mutex);
    std::vector<Request> found = _requests;
    std::erase_if(found, [&](const Request& request) { return !request.path.startsWith(pathPrefix); });
    return found;
}

FakeHttpServer::Answer FakeHttpServer::answerFor(const Request& request)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    return std::ranges::find_if(_answers, [&](const auto& rule) { return request.path.startsWith(rule.first); })
        ->second;
}

void FakeHttpServer::serve()
{
    // The client may open a connection that it never uses.
    constexpr timeval patience{.tv_sec = 2};
    for (int client = 0; (client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        QByteArray raw;
        const std::optional<Request> request = readRequest(client, raw);
        // An incomplete request is not recorded and gets a default Answer.
        const Answer answer = request ? answerFor(*request) : Answer();
        writeAll(client, answer.relayPort ? askRealServer(answer.relayPort, raw) : answer.bytes);
        if (answer.keepsOpen) {
            const std::lock_guard lock(_mutex);
            _hanging.push_back(client);
        } else {
            ::close(client);
        }
    }
    // Clients still left waiting see their connections close once the server is down.
    const std::lock_guard lock(_mutex);
    for (const int client : std::exchange(_hanging, {}))
        ::close(client);
}

void FakeHttpServer::answerHanging(const Answer& answer)
{
    const std::lock_guard lock(_mutex);
    // Emptying the list as it is read keeps serve from closing the same descriptors a second time.
    for (const int client : std::exchange(_hanging, {})) {
        writeAll(client, answer.bytes);
        ::close(client);
    }
}
