#include "BackendFixture.h"

#include <algorithm>
#include <thread>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The loopback address of the attacker numbered `index`; the honest caller is 127.0.0.1.
std::string attacker(int index)
{
    const int host = index + 2;
    return "127.0." + std::to_string(host / 256) + '.' + std::to_string(host % 256);
}

/// The slowest of the fastest 99 % of `times`.
Clock::duration percentile99(std::vector<Clock::duration> times)
{
    std::ranges::sort(times);
    return times.empty() ? Clock::duration::max() : times[(times.size() * 99 + 99) / 100 - 1];
}

class FairWork : public BackendFixture {
protected:
    /// Times signed calls from the honest address for `span`, each of which must be answered as usual.
    std::vector<Clock::duration> timeHonestCalls(Clock::duration span)
    {
        const int player = newPlayer("Ana");
        std::vector<Clock::duration> times;
        for (const auto end = Clock::now() + span; Clock::now() < end;) {
            const auto start = Clock::now();
            EXPECT_EQ(get(at("/users/", player)).status, 200);
            times.push_back(Clock::now() - start);
            std::this_thread::sleep_for(20ms);
        }
        return times;
    }
};

TEST_F(FairWork, UnsignedReportsFromManyAddressesDelayNoHonestCall)
{
    const std::string body(std::size_t{4} << 20, 'x');
    const std::string head =
        at("POST /logs HTTP/1.1\r\nHost: 127.0.0.1:", server->port()) +
        "\r\nAccess-Rnd: r\r\nAccess-Hash: forged\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    std::atomic<bool> stop = false;
    // Refused as unsigned, or as more than the memory budget holds: either way the server took the body in.
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> attackers;
        for (int index = 0; index < 250; ++index) {
            attackers.emplace_back([&, from = attacker(index)] {
                while (!stop) {
                    Wire wire(server->port(), from);
                    wire.write(head);
                    wire.write(body);
                    const std::string reply = wire.readAll();
                    refused += reply.starts_with("HTTP/1.1 401") || reply.starts_with("HTTP/1.1 503");
                }
            });
        }
        for (const auto giveUp = Clock::now() + 20s; refused < 250 && Clock::now() < giveUp;)
            std::this_thread::sleep_for(10ms);
        const auto times = timeHonestCalls(8s);
        stop = true;
        EXPECT_LT(percentile99(times), 500ms) << times.size() << " calls";
    }
    EXPECT_GT(refused, 500) << "the flood went on throughout";
}

TEST_F(FairWork, EveryConnectionOfABurstIsAnswered)
{
    const std::string call = at("GET /settings HTTP/1.1\r\nHost: 127.0.0.1:", server->port()) + "\r\n\r\n";
    std::vector<Wire> burst;
    for (int index = 0; index < 1000; ++index)
        burst.emplace_back(server->port(), attacker(index / 100)).write(call);
    int answered = 0;
    for (Wire& wire : burst)
        answered += wire.readAll().starts_with("HTTP/1.1 401 ");
    EXPECT_EQ(answered, 1000);
}

TEST_F(FairWork, CallersThatCallAgainAtOnceFromOneAddressAreAllAnswered)
{
    // Each client reads its reply to the end, closes and calls again at once, as a busy classroom behind one address
    // does. The server's side of each ended connection must go before many more are accepted, or the address soon
    // holds its most and the next call is closed unanswered.
    const std::string call = at("GET /settings HTTP/1.1\r\nHost: 127.0.0.1:", server->port()) + "\r\n\r\n";
    std::atomic<int> calls = 0;
    std::atomic<int> unanswered = 0;
    {
        std::vector<std::jthread> clients;
        for (int index = 0; index < 16; ++index) {
            clients.emplace_back([&, end = Clock::now() + 3s] {
                while (Clock::now() < end) {
                    Wire wire(server->port(), "127.0.0.1");
                    wire.write(call);
                    unanswered += !wire.readAll().starts_with("HTTP/1.1 401 ");
                    ++calls;
                }
            });
        }
    }
    EXPECT_EQ(unanswered, 0) << "of " << calls << " calls";
}

} // namespace
} // namespace backend::testing
