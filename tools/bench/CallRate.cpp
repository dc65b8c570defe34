#include "CallRate.h"

#include "bench/ServerProgram.h"

#include <QCoreApplication>

#include <netinet/in.h>

#include <algorithm>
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
        const std::string request = server.signedGet("/settings");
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
    const std::string request = signedRequest(port, key, "GET", path);
    long answered = 0;
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
        const std::string reply = exchange(port, INADDR_LOOPBACK, request);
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
