/*
 * Starts a server inside the test process and talks to it over plain sockets. A signed call passes
 * from call() or upload() through send(), which writes the request head, to exchange(), which
 * opens a Wire for that one request and splits the reply into an Answer. The server gets its clock
 * and its log as callbacks into the fixture, so tests can move time and read what was logged. The
 * free functions at the end check refusals and take a database back to an older form.
 */
#include "BackendFixture.h"

#include "backend/Secrets.h"
#include "backend/api/Signature.h"

#include <SQLiteCpp/Database.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <fstream>
#include <thread>

namespace backend::testing {

Wire::Wire(int port, const std::string& from) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Limits a receive to 20 seconds, so a server that leaves a connection open makes the test
    // fail and not hang.
    const timeval patience{20, 0};
    ::setsockopt(_socket.number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Binding before the connect fixes the address that the server sees as the caller's. Port 0
    // lets the system pick a free port.
    if (!from.empty()) {
        sockaddr_in local{AF_INET, 0, {}, {}};
        EXPECT_EQ(::inet_pton(AF_INET, from.c_str(), &local.sin_addr), 1) << from;
        EXPECT_EQ(::bind(_socket.number(), reinterpret_cast<const sockaddr*>(&local), sizeof local), 0) << from;
    }
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(::connect(_socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

// MSG_NOSIGNAL makes a write to a connection that the server has closed fail with an error;
// otherwise SIGPIPE would end the whole test program.
void Wire::write(std::string_view bytes)
{
    ::send(_socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Wire::readAll()
{
    std::string all;
    std::array<char, 4096> bytes{};
    ssize_t count = 0;
    // 0 means that the server has closed the connection, a negative count an error, of which
    // EAGAIN is the receive limit running out.
    while ((count = ::recv(_socket.number(), bytes.data(), bytes.size(), 0)) > 0)
        all.append(bytes.data(), static_cast<std::size_t>(count));
    EXPECT_FALSE(count < 0 && errno == EAGAIN) << "The server left the connection open";
    return all;
}

// Reads one byte at a time, so as not to swallow the start of the next message. A message ends at
// its first '}', so this suits flat objects only, with no '}' in their texts. If the stream ends
// or the wait runs out, the part read so far is returned, and nextPush() throws on it.
std::string Wire::readPush()
{
    std::string text;
    for (char byte = 0; byte != '}' && ::recv(_socket.number(), &byte, 1, 0) == 1;)
        text += byte;
    return text;
}

BackendFixture::BackendFixture()
{
    options.dataDir = folder.filePath("server").toStdString();
    options.passwordCost = PasswordCost::Cheap;
    // Read anew at each call, so letPass() works on a running server. The callbacks may use the
    // fixture's members for as long as the server lives: `server` is declared last and so
    // destroyed first.
    options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(_seconds)); };
    // The server may log while the test reads, so both sides take the same lock.
    options.log = [this](const std::string& line) {
        const std::scoped_lock lock(_logMutex);
        _log += line + '\n';
    };
    restart();
}

void BackendFixture::restart()
{
    // The old server must be gone before the new one opens the same folder; assigning alone would
    // build the new one while the old still ran.
    server.reset();
    server = std::make_unique<Server>(options);
}

Answer BackendFixture::exchange(std::string_view bytes)
{
    Wire wire(server->port(), callingFrom);
    wire.write(bytes);
    // Returns only when the server closes the connection, so one connection carries one request.
    const std::string reply = wire.readAll();
    const std::size_t headEnd = reply.find("\r\n\r\n");
    // Without a complete head the Answer stays empty, with status 0, which no check for a real
    // status accepts.
    if (headEnd == std::string::npos)
        return {};
    // In "HTTP/1.1 200 OK" the text from the first space on is " 200 OK", which stoi reads as 200.
    // The head keeps the line end of its last header, so the check for '\r' below works there too.
    Answer answer{std::stoi(reply.substr(reply.find(' '))), reply.substr(0, headEnd + 2), reply.substr(headEnd + 4)};
    // The first and the last find agree if the header occurs once or not at all; the next line
    // rules out the latter. The '\r' there makes the length match as a whole: 12 does not pass for
    // 120.
    EXPECT_EQ(answer.head.find("Content-Length"), answer.head.rfind("Content-Length"));
    EXPECT_NE(answer.head.find("Content-Length: " + std::to_string(answer.body.size()) + '\r'), std::string::npos);
    return answer;
}

Answer BackendFixture::send(const std::string& method, const std::string& path, const Fields& headers,
                            const std::string& body)
{
    std::string head = method + ' ' + path + " HTTP/1.1\r\n" + at("Host: 127.0.0.1:", server->port()) +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    return exchange(head + "\r\n" + body);
}

// Writes each field as a part that starts with "--cut" and closes the form with "--cut--", so no
// value may contain that boundary. The field named "dump" gets a file name, which marks it as a
// file.
Answer BackendFixture::sendForm(const std::string& path, Fields headers, const Fields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        body += "--cut\r\nContent-Disposition: form-data; name=\"" + name + '"' +
                (name == "dump" ? "; filename=\"save.gz\"" : "") + "\r\n\r\n" + value + "\r\n";
    }
    headers.emplace_back("Content-Type", "multipart/form-data; boundary=\"cut\"");
    return send("POST", path, headers, body + "--cut--\r\n");
}

// `payload` is the body for a plain call and the data hash for an upload. The random text is
// fixed, so equal calls carry equal signatures.
Fields BackendFixture::signature(const std::string& method, const std::string& path, const std::string& payload)
{
    const std::string random = "abcde12345";
    return {{"Access-Rnd", random},
            {"Access-Hash", signatureOf(server->signingKey(), random, method, server->url() + path, payload)}};
}

Answer BackendFixture::call(const std::string& method, const std::string& path, const std::string& body)
{
    return send(method, path, signature(method, path, body), body);
}

Answer BackendFixture::callWith(const Fields& headers, const std::string& method, const std::string& path,
                                const std::string& body)
{
    Fields all = signature(method, path, body);
    // The extra headers come after the signature and are not covered by it.
    all.insert(all.end(), headers.begin(), headers.end());
    return send(method, path, all, body);
}

// The signature covers `dataHash` and not the form, and the same hash goes along as a header.
// Passing a hash that does not fit the fields gives a well-signed upload with wrong data.
Answer BackendFixture::upload(const std::string& path, const std::string& dataHash, const Fields& fields)
{
    Fields headers = signature("POST", path, dataHash);
    headers.emplace_back("Data-Hash", dataHash);
    return sendForm(path, headers, fields);
}

Answer BackendFixture::uploadSave(int user, const std::string& save, int learnedWords)
{
    return upload(at("/saves/upload/", user), md5Hex(save),
                  {{"dump", save}, {"meta", Json{{"LearnedWordsCount", learnedWords}}.dump()}});
}

Answer BackendFixture::sendTransfer(int user, const std::string& save, const std::string& device)
{
    // The outer hash runs over the save's own hash, the version and the device, joined without
    // separators: the hex digits, then "2.5.0old phone" by default. The version must equal the
    // field sent below.
    return upload(at("/dumps/upload/", user), md5Hex(md5Hex(save) + "2.5.0" + device),
                  {{"dump", save}, {"client_version", "2.5.0"}, {"device_hash", device}});
}

std::string BackendFixture::uploadTransfer(int user, const std::string& save, const std::string& device)
{
    const Json reply = sendTransfer(user, save, device).json();
    // Shows that the save arrived whole. A refused upload has no such fields, and at() then
    // throws.
    EXPECT_EQ(reply.at("size"), save.size());
    return reply.at("code");
}

int BackendFixture::newPlayer(const std::string& name, int course)
{
    return post("/users", {{"player_name", name}, {"course", course}}).id();
}

Wire BackendFixture::openPushSocket(int user)
{
    Wire wire(server->pushPort());
    wire.write(std::to_string(user));
    // Asks up to 20,000 times, a millisecond apart, so for at least 20 seconds. A push sent before
    // the server knows the user could miss this socket. If the time runs out, the socket is
    // returned all the same.
    for (int waits = 0; waits < 20'000 && !server->isOnline(user); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return wire;
}

Answer BackendFixture::chat(int sender, int recipient, const std::string& text)
{
    return post(
        "/chat",
        {{"sender_id", sender}, {"recipient_id", recipient}, {"seen", false}, {"text", text}, {"battle_id", 0}});
}

// Expects a single mail in the outbox, and does not check whom it is addressed to.
int BackendFixture::takeMailedCode()
{
    const auto file = std::filesystem::directory_iterator(options.dataDir / "outbox")->path();
    std::ifstream mail(file);
    const std::string text{std::istreambuf_iterator<char>(mail), {}};
    mail.close();
    std::filesystem::remove(file);
    return std::stoi(text.substr(text.find("code: ") + 6));
}

// Returns a copy, which the caller can search without the lock while the server goes on logging.
std::string BackendFixture::log()
{
    const std::scoped_lock lock(_logMutex);
    return _log;
}

::testing::AssertionResult isRefused(const Answer& answer, int status, std::optional<int> code)
{
    // The last argument turns parse exceptions off: a body that is not JSON gives a value that is
    // no object, and so a failed check with the answer in its message.
    const Json body = Json::parse(answer.body, nullptr, false);
    // The code defaults to the status: isRefused(answer, 404) wants 404 in both fields,
    // isRefused(answer, 404, 1) wants status 404 and code 1. A missing field counts as 0.
    if (answer.status == status && body.is_object() && body.value("status", 0) == status &&
        body.value("code", 0) == code.value_or(status))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << answer.status << ' ' << answer.body;
}

void withoutBoardCounts(const std::filesystem::path& databaseFile)
{
    SQLite::Database database(databaseFile.string(), SQLite::OPEN_READWRITE);
    // None of the drops says IF EXISTS, so the file must have all of these or exec() throws.
    // Setting user_version last marks the file as version 5 once the newer parts are gone.
    database.exec("DROP TRIGGER users_counted; DROP TRIGGER users_uncounted; DROP TRIGGER users_recounted_for_duels;"
                  "DROP TRIGGER users_recounted_for_courses; DROP TABLE duel_counts; DROP TABLE course_counts;"
                  "DROP INDEX users_by_duel_place; DROP INDEX users_by_course_place; DROP INDEX users_by_last_seen;"
                  "DROP INDEX users_by_rung; PRAGMA user_version = 5");
}

::testing::AssertionResult isFull(const Answer& answer, const std::string& bound)
{
    // Checked first, so that an answer of another kind is reported with its status and body, not
    // for a message it lacks.
    if (!isRefused(answer, 507))
        return isRefused(answer, 507);
    const std::string message = answer.json().value("message", "");
    if (message.find(bound) == std::string::npos)
        return ::testing::AssertionFailure() << message;
    return ::testing::AssertionSuccess();
}

} // namespace backend::testing
