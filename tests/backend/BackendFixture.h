#pragma once

#include "backend/Server.h"
#include "backend/net/Descriptor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <mutex>

namespace backend::testing {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, std::string>>;

/// A TCP connection to a loopback port, for push sockets and for requests written byte by byte.
class Wire {
public:
    /// `from` is the loopback address to call from; empty leaves it to the system.
    explicit Wire(int port, const std::string& from = "");

    void write(std::string_view bytes);
    /// Everything up to the end of the stream.
    std::string readAll();
    /// The next push message, as its text.
    std::string readPush();
    Json nextPush() { return Json::parse(readPush()); }

private:
    Descriptor _socket;
};

/// An HTTP reply.
struct Answer {
    int status = 0;
    std::string head;
    std::string body;

    Json json() const { return Json::parse(body); }
    int id() const { return json().at("id"); }
};

/// A real server on a temporary folder, with a clock that tests move, and the means to call it as an app does.
class BackendFixture : public ::testing::Test {
protected:
    BackendFixture();
    /// Starts the server anew on the same folder, with `options` as they are now.
    void restart();
    void letPass(std::chrono::seconds span) { _seconds += span.count(); }

    Answer exchange(std::string_view bytes);
    Answer send(const std::string& method, const std::string& path, const Fields& headers, const std::string& body);
    Answer sendForm(const std::string& path, Fields headers, const Fields& fields);

    Answer call(const std::string& method, const std::string& path, const std::string& body = "");
    /// A signed call with headers of its own.
    Answer callWith(const Fields& headers, const std::string& method, const std::string& path,
                    const std::string& body = "");
    Answer get(const std::string& path) { return call("GET", path); }
    Answer post(const std::string& path, const Json& body = Json::object()) { return call("POST", path, body.dump()); }
    Answer put(const std::string& path, const Json& body) { return call("PUT", path, body.dump()); }
    Answer upload(const std::string& path, const std::string& dataHash, const Fields& fields);
    Answer uploadSave(int user, const std::string& save, int learnedWords);
    Answer sendTransfer(int user, const std::string& save, const std::string& device = "old phone");
    /// Returns the code.
    std::string uploadTransfer(int user, const std::string& save, const std::string& device = "old phone");

    int newPlayer(const std::string& name, int course = 1);
    /// Returns once the server knows whose socket it is.
    Wire openPushSocket(int user);
    Answer chat(int sender, int recipient, const std::string& text);
    /// Takes the one mail in the outbox out and reads the reset code in it.
    int takeMailedCode();
    std::string log();

    QTemporaryDir folder;
    ServerOptions options;
    /// The loopback address that calls come from, such as "127.0.0.2"; empty leaves it to the system.
    std::string callingFrom;

private:
    Fields signature(const std::string& method, const std::string& path, const std::string& payload);

    std::atomic<std::int64_t> _seconds = 1'709'647'629; // 2024-03-05 14:07:09 UTC
    std::mutex _logMutex;
    std::string _log;

protected:
    std::unique_ptr<Server> server;
};

/// A path that ends in a number.
inline std::string at(const std::string& prefix, int number)
{
    return prefix + std::to_string(number);
}

/// Turns the server's database back into the form that it had before its boards were indexed and counted.
void withoutBoardCounts(const std::filesystem::path& databaseFile);

/// Checks the HTTP status and the body's "status", which apps read in its place.
::testing::AssertionResult isRefused(const Answer& answer, int status, std::optional<int> code = std::nullopt);
/// A refusal for want of room, whose message names `bound`.
::testing::AssertionResult isFull(const Answer& answer, const std::string& bound);

} // namespace backend::testing
