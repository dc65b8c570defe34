#include "CallRate.h"

#include "backend/api/Signature.h"
#include "backend/net/Descriptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bench {
namespace {

using backend::Descriptor;
using Clock = std::chrono::steady_clock;

constexpr int clientProcesses = 8;
constexpr int idleConnections = 15'000;
/// Fewer than any server lets one address hold.
constexpr int idleFromOneAddress = 100;
constexpr double secondsMeasured = 3;
constexpr int floodingAddresses = 250;
constexpr std::size_t floodedReport = std::size_t{4} << 20;

Descriptor connectTo(int port, std::uint32_t source)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int late = 1;
    ::setsockopt(socket.number(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    const sockaddr_in from{AF_INET, 0, {htonl(source)}, {}};
    const sockaddr_in to{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    if (::bind(socket.number(), reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(socket.number(), reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
        backend::throwSystemError("Cannot reach the server");
    return socket;
}

/// The program, serving from a folder of its own until this goes.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& program)
    {
        const QString log = _folder.filePath("log");
        _process.setStandardOutputFile(log);
        _process.setStandardErrorFile(QProcess::nullDevice());
        _process.start(QString::fromStdString(program),
                       {"--data-dir", _folder.filePath("data"), "--port", "0", "--push-port", "0"});
        static const QRegularExpression serving(R"(Serving http://127\.0\.0\.1:(\d+), push port)");
        for (int waits = 0; waits < 1000; ++waits) {
            QFile file(log);
            file.open(QIODevice::ReadOnly);
            if (const auto found = serving.match(QString::fromUtf8(file.readAll())); found.hasMatch()) {
                port = found.captured(1).toInt();
                QFile keyFile(_folder.filePath("data/signing.key"));
                keyFile.open(QIODevice::ReadOnly);
                key = keyFile.readAll().trimmed().toStdString();
                return;
            }
            QThread::msleep(20);
        }
        throw std::runtime_error(program + " did not start");
    }
    ~ServerProgram()
    {
        _process.terminate();
        _process.waitForFinished();
    }

    int port = 0;
    std::string key;

private:
    QTemporaryDir _folder;
    QProcess _process;
};

double callsPerSecond(const ServerProgram& server, const std::string& path)
{
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int index = 0; index < clientProcesses; ++index) {
        auto& client = *clients.emplace_back(std::make_unique<QProcess>());
        client.start(QCoreApplication::applicationFilePath(),
                     {"--calls", QString::number(server.port), QString::fromStdString(server.key),
                      QString::fromStdString(path), QString::number(secondsMeasured)});
    }
    double answered = 0;
    for (const auto& client : clients) {
        if (!client->waitForFinished(60'000) || client->exitCode() != 0)
            throw std::runtime_error("A client process failed: " +
                                     client->readAllStandardError().trimmed().split('\n').last().toStdString());
        answered += client->readAllStandardOutput().trimmed().toDouble();
    }
    return answered / secondsMeasured;
}

std::string signedGet(const ServerProgram& server, const std::string& path)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + path;
    const std::string random = "0123456789";
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) + "\r\nAccess-Rnd: " + random +
           "\r\nAccess-Hash: " + backend::signatureOf(server.key, random, "GET", url, "") + "\r\n\r\n";
}

/// Sends `request` on a connection of its own from `source` and reads the reply to its end.
std::string exchange(int port, std::uint32_t source, std::string_view request)
{
    const Descriptor socket = connectTo(port, source);
    ::send(socket.number(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = ::recv(socket.number(), bytes.data(), bytes.size(), 0)) > 0;)
        reply.append(bytes.data(), static_cast<std::size_t>(count));
    return reply;
}

/// Times signed calls from 127.0.0.1 while each flooding address sends an unsigned report, waits for its refusal
/// and sends the next.
double honestP99DuringFlood(const ServerProgram& server)
{
    const std::string report =
        "POST /logs HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) +
        "\r\nAccess-Rnd: r\r\nAccess-Hash: forged\r\nContent-Length: " + std::to_string(floodedReport) + "\r\n\r\n" +
        std::string(floodedReport, 'x');
    std::atomic<bool> stop = false;
    std::atomic<int> refused = 0;
    std::vector<Clock::duration> times;
    {
        std::vector<std::jthread> flooders;
        // From 127.0.3.0 on, away from the callers' and the idle connections' addresses.
        for (int index = 0; index < floodingAddresses; ++index) {
            flooders.emplace_back([&, source = 0x7f000300 + static_cast<std::uint32_t>(index)] {
                while (!stop)
                    refused += exchange(server.port, source, report).starts_with("HTTP/1.1 401");
            });
        }
        for (const auto giveUp = Clock::now() + std::chrono::seconds(30);
             refused < floodingAddresses && Clock::now() < giveUp;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string request = signedGet(server, "/settings");
        for (const auto end = Clock::now() + std::chrono::duration<double>(secondsMeasured); Clock::now() < end;) {
            const auto start = Clock::now();
            if (!exchange(server.port, INADDR_LOOPBACK, request).starts_with("HTTP/1.1 200 "))
                throw std::runtime_error("An honest call failed during the flood");
            times.push_back(Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        stop = true;
    }
    std::ranges::sort(times);
    const std::chrono::duration<double, std::milli> p99 = times[(times.size() * 99 + 99) / 100 - 1];
    return p99.count();
}

} // namespace

int makeCalls(int port, const std::string& key, const std::string& path, double seconds)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + path;
    const std::string random = "0123456789";
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nAccess-Rnd: " + random +
                                "\r\nAccess-Hash: " + backend::signatureOf(key, random, "GET", url, "") + "\r\n\r\n";
    long answered = 0;
    std::array<char, 4096> bytes{};
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
        const Descriptor socket = connectTo(port, INADDR_LOOPBACK);
        ::send(socket.number(), request.data(), request.size(), MSG_NOSIGNAL);
        std::string reply;
        for (ssize_t count = 0; (count = ::recv(socket.number(), bytes.data(), bytes.size(), 0)) > 0;)
            reply.append(bytes.data(), static_cast<std::size_t>(count));
        if (!reply.starts_with("HTTP/1.1 200 "))
            throw std::runtime_error("A call failed: " + reply.substr(0, 40));
        ++answered;
    }
    std::printf("%ld\n", answered);
    return 0;
}

CallRates callRates(const std::string& program)
{
    backend::raiseDescriptorLimit();
    const ServerProgram server(program);
    const std::string path = "/settings";
    CallRates rates;
    rates.calls = callsPerSecond(server, path);

    std::vector<Descriptor> idle;
    idle.reserve(idleConnections);
    // From 127.0.1.0 on, away from the callers' address.
    for (int index = 0; index < idleConnections; ++index)
        idle.push_back(connectTo(server.port, 0x7f000100 + static_cast<std::uint32_t>(index / idleFromOneAddress)));
    rates.callsWithIdleConnections = callsPerSecond(server, path);
    idle.clear();
    rates.honestP99MillisecondsDuringFlood = honestP99DuringFlood(server);
    return rates;
}

} // namespace bench
