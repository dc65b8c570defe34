#include "BackendFixture.h"

#include "backend/Secrets.h"
#include "backend/api/Signature.h"
#include "backend/net/Network.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <SQLiteCpp/Database.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <tuple>

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The honest caller's address; attackers come from others.
constexpr std::uint32_t honestAddress = 0x7f000001;

/// A connection to a loopback port from the loopback address 127.0.N.M, as attackers on a shared network open them.
Descriptor connectFrom(std::uint32_t source, int port, int receiveBuffer = 0)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (receiveBuffer > 0)
        ::setsockopt(socket.number(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    const int late = 1;
    // The port is then chosen at connect, so that thousands of connections do not run out of ports.
    ::setsockopt(socket.number(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    const sockaddr_in from{AF_INET, 0, {htonl(source)}, {}};
    const sockaddr_in to{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(honestAddress)}, {}};
    EXPECT_EQ(::bind(socket.number(), reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
    EXPECT_EQ(::connect(socket.number(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    return socket;
}

std::uint32_t attacker(int index)
{
    return 0x7f000002 + static_cast<std::uint32_t>(index);
}

void writeTo(const Descriptor& socket, std::string_view bytes)
{
    ::send(socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// Whether the server has closed the connection, waiting up to `patience` for it.
bool isClosed(const Descriptor& socket, std::chrono::milliseconds patience = 0ms)
{
    pollfd watched{socket.number(), POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(patience.count())) <= 0)
        return false;
    std::array<char, 4096> bytes{};
    ssize_t count = 0;
    while ((count = ::recv(socket.number(), bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0) {
    }
    return count == 0 || (count < 0 && errno != EAGAIN);
}

/// Writes `bytes` to each socket as fast as it takes them, until all have them, the server has closed them or
/// `patience` runs out.
void pour(const std::vector<Descriptor>& sockets, std::string_view bytes, Clock::duration patience)
{
    std::vector<std::size_t> sent(sockets.size(), 0);
    const auto end = Clock::now() + patience;
    for (std::vector<pollfd> watched; Clock::now() < end; watched.clear()) {
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            if (sent[index] < bytes.size())
                watched.push_back({sockets[index].number(), POLLOUT, 0});
        }
        if (watched.empty())
            return;
        ::poll(watched.data(), watched.size(), 100);
        for (std::size_t index = 0, next = 0; index < sockets.size(); ++index) {
            if (sent[index] >= bytes.size() || watched[next++].revents == 0)
                continue;
            const std::size_t size = std::min<std::size_t>(bytes.size() - sent[index], 256 * 1024);
            const ssize_t count =
                ::send(sockets[index].number(), bytes.data() + sent[index], size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0)
                sent[index] += static_cast<std::size_t>(count);
            else if (errno != EAGAIN)
                sent[index] = bytes.size();
        }
    }
}

/// The status line of what the server has written to `socket` so far, or nothing.
std::string statusOf(const Descriptor& socket, std::chrono::milliseconds patience)
{
    pollfd watched{socket.number(), POLLIN, 0};
    std::array<char, 12> bytes{};
    if (::poll(&watched, 1, static_cast<int>(patience.count())) <= 0)
        return "";
    const ssize_t count = ::recv(socket.number(), bytes.data(), bytes.size(), MSG_DONTWAIT);
    return count > 0 ? std::string(bytes.data(), static_cast<std::size_t>(count)) : "";
}

void allowDescriptors(rlim_t count)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(count, limit.rlim_max));
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

class ServerExposure : public BackendFixture {
protected:
    ServerExposure() { allowDescriptors(8000); }

    /// Times a signed call from the honest address, which must be answered as usual.
    Clock::duration timeHonestCall()
    {
        const auto start = Clock::now();
        EXPECT_EQ(get(at("/users/", _player)).status, 200);
        return Clock::now() - start;
    }

    void SetUp() override { _player = newPlayer("Ana"); }

private:
    int _player = 0;
};

TEST_F(ServerExposure, ConnectionsThatSendAlmostNothingStallNobody)
{
    const struct {
        const char* attack;
        int addresses;
        int fromEach;
    } cases[] = {{"one address", 1, 300}, {"many addresses", 64, 1}, {"tricklers", 40, 1}};
    for (const auto& [attack, addresses, fromEach] : cases) {
        std::vector<Descriptor> held;
        for (int address = 0; address < addresses; ++address) {
            for (int count = 0; count < fromEach; ++count)
                writeTo(held.emplace_back(connectFrom(attacker(address), server->port())), "P");
        }
        for (int round = 0; round < 3; ++round) {
            EXPECT_LT(timeHonestCall(), 2s) << attack;
            for (const Descriptor& socket : held)
                writeTo(socket, "O");
            std::this_thread::sleep_for(300ms);
        }
        if (fromEach > Admission::mostFromOneAddress) {
            const auto open = std::ranges::count_if(held, [](const Descriptor& socket) { return !isClosed(socket); });
            EXPECT_EQ(open, Admission::mostFromOneAddress) << "one address keeps its share and no more";
        }
    }
}

TEST_F(ServerExposure, TimeLimitsRunFromTheAccept)
{
    const auto start = Clock::now();
    const Descriptor trickler = connectFrom(attacker(1), server->port());
    const Descriptor pausedBody = connectFrom(attacker(2), server->port());
    writeTo(pausedBody, "PUT /users/1 HTTP/1.1\r\nContent-Length: 20\r\n\r\n{\"player_");
    const Descriptor silentPush = connectFrom(attacker(3), server->pushPort());
    std::optional<Clock::duration> trickleCut;
    std::optional<Clock::duration> bodyCut;
    std::optional<Clock::duration> pushCut;
    const auto see = [&](std::optional<Clock::duration>& cut, const Descriptor& socket) {
        if (!cut && isClosed(socket))
            cut = Clock::now() - start;
    };
    while (Clock::now() - start < 12s && !(trickleCut && bodyCut && pushCut)) {
        writeTo(trickler, "G");
        // The body's pause begins once the head is in, and lasts too long only at 10 s.
        if (Clock::now() - start < 1s)
            writeTo(pausedBody, "n");
        see(trickleCut, trickler);
        see(bodyCut, pausedBody);
        see(pushCut, silentPush);
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(trickleCut && bodyCut && pushCut);
    EXPECT_GT(*trickleCut, 9s);
    EXPECT_LT(*trickleCut, 11s) << "a head has 10 s, however it trickles";
    EXPECT_GT(*bodyCut, 10s) << "the last byte of the body came at about 0.8 s";
    EXPECT_LT(*bodyCut, 12s);
    EXPECT_GT(*pushCut, 9s);
    EXPECT_LT(*pushCut, 11s) << "a push socket has 10 s to name its user";
}

TEST_F(ServerExposure, ABodyTooLongForItsCallIsRefusedFromItsHead)
{
    const int ana = newPlayer("Bo");
    const auto head = [](const std::string& call, std::size_t length, const std::string& more = "") {
        return call + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) + "\r\n" + more +
               "\r\n";
    };
    const std::string forged = "Access-Rnd: x\r\nAccess-Hash: y\r\nData-Hash: z\r\n";
    const struct {
        std::string request;
        int status;
    } cases[] = {
        {head("PUT /users/1", 600'000), 413},
        {head("POST /logs", 5'000'000), 413},
        {head("POST /saves/upload/1", 17'000'000), 413},
        {head("POST /saves/upload/1", 16'000'000, forged), 401},
        {head("POST /dumps/upload/1", 100, forged), 401},
        {head("GET /nowhere", 600'000), 413},
        {"POST /users HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n80001\r\n" + std::string(0x80001, ' ') + "\r\n",
         413},
    };
    for (const auto& [request, status] : cases) {
        Wire wire(server->port());
        // No body follows the head: the answer may not wait for it.
        wire.write(request);
        const std::string reply = wire.readAll();
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 " + std::to_string(status) + ' ')) << request.substr(0, 40) << reply;
        EXPECT_NE(reply.find(R"("status":)" + std::to_string(status)), std::string::npos);
    }
    EXPECT_EQ(call("POST", "/logs", R"({"data":")" + std::string(3'000'000, 'x') + "\"}").status, 200);
    EXPECT_EQ(uploadSave(ana, std::string(15'000'000, 's'), 3).status, 200);
    EXPECT_EQ(get(at("/saves/download/", ana)).body.size(), 15'000'000u);
}

TEST_F(ServerExposure, ABodyIsChargedWhatItHoldsAndNoMore)
{
    options.memoryPerAddress = options.memoryInAll = std::size_t{3} << 20;
    restart();
    // Just past a power of two, where a doubled buffer would pass the budget.
    for (const std::size_t length : {2'098'000, 3'000'000}) {
        const std::string report = R"({"data":")" + std::string(length - 11, 'x') + "\"}";
        EXPECT_EQ(call("POST", "/logs", report).status, 200) << length;
    }
}

TEST_F(ServerExposure, ARefusalFromTheHeadIsWrittenAsEveryOtherReply)
{
    const Answer refused = exchange("PUT /users/1 HTTP/1.1\r\nContent-Length: 600000\r\n\r\n");
    EXPECT_TRUE(isRefused(refused, 413));
    EXPECT_TRUE(refused.head.starts_with("HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\n"));
    EXPECT_NE(refused.head.find("\r\nData-Hash: " + md5Hex(refused.body) + "\r\n"), std::string::npos);

    Wire wire(server->port());
    wire.write("HEAD /settings HTTP/1.1\r\n\r\n");
    const std::string head = wire.readAll();
    EXPECT_TRUE(head.starts_with("HTTP/1.1 404 ") && head.ends_with("\r\n\r\n")) << "a HEAD has no body: " << head;
}

TEST(Admission, CountsAddressesAndNetworksAndKeepsRoomForHttp)
{
    namespace ip = boost::asio::ip;
    using enum Admission::Kind;
    constexpr int descriptors = 4096;
    constexpr int forConnections = descriptors - 64;
    Admission admission(descriptors);
    std::vector<Admission::Ticket> held;
    const auto fill = [&](Admission::Kind kind, const std::string& address) {
        int admitted = 0;
        while (auto ticket = admission.admit(kind, ip::make_address(address))) {
            held.push_back(std::move(*ticket));
            ++admitted;
        }
        return admitted;
    };
    EXPECT_EQ(fill(Http, "10.0.0.1"), 128);
    EXPECT_EQ(fill(Push, "10.0.0.1"), 128) << "push sockets are counted apart";
    EXPECT_TRUE(admission.admit(Http, ip::make_address("10.0.0.2")));
    held.pop_back();
    EXPECT_EQ(fill(Push, "10.0.0.1"), 1) << "a place that is given back is free";

    int fromOneNetwork = 0;
    for (int host = 1; host < 1000; ++host) {
        if (auto ticket = admission.admit(Http, ip::make_address("2001:db8:1:2::" + std::to_string(host)))) {
            held.push_back(std::move(*ticket));
            ++fromOneNetwork;
        }
    }
    EXPECT_EQ(fromOneNetwork, 128) << "the addresses of one IPv6 network count as one";
    EXPECT_EQ(fill(Http, "2001:db8:1:3::1"), 128);

    int pushSockets = 128;
    for (int network = 0; network < 30; ++network)
        pushSockets += fill(Push, "10.1.0." + std::to_string(network));
    EXPECT_EQ(pushSockets, forConnections * 3 / 4);
    int httpCalls = 3 * 128;
    for (int network = 0; network < 10; ++network)
        httpCalls += fill(Http, "10.2.0." + std::to_string(network));
    EXPECT_EQ(httpCalls, forConnections - pushSockets) << "HTTP takes what push sockets leave";
}

/// `tarvelo-server` in a process of its own, as users run it, with at most `descriptors` open files.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataDir, rlim_t descriptors = 1024,
                           const std::vector<std::string>& options = {})
    {
        std::array<int, 2> output{};
        EXPECT_EQ(::pipe2(output.data(), O_CLOEXEC), 0);
        const std::string program = QCoreApplication::applicationDirPath().toStdString() + "/tarvelo-server";
        std::vector<std::string> arguments = {program, "--data-dir", dataDir, "--port", "0", "--push-port", "0"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        _pid = ::fork();
        if (_pid == 0) {
            const rlimit limit{descriptors, descriptors};
            ::setrlimit(RLIMIT_NOFILE, &limit);
            ::dup2(output[1], STDOUT_FILENO);
            // A checking build keeps what is freed aside for a while, which would hide what the server holds.
            const char* checks = std::getenv("ASAN_OPTIONS");
            const std::string released =
                std::string(checks ? checks : "") + ":quarantine_size_mb=0:allocator_release_to_os_interval_ms=0";
            ::setenv("ASAN_OPTIONS", released.c_str(), 1);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(output[1]);
        const Descriptor reading(output[0]);
        std::string said;
        static const QRegularExpression serving(R"(Serving http://127\.0\.0\.1:(\d+), push port (\d+))");
        for (std::array<char, 256> bytes{}; !serving.match(QString::fromStdString(said)).hasMatch();) {
            const ssize_t count = ::read(reading.number(), bytes.data(), bytes.size());
            if (count <= 0)
                throw std::runtime_error("tarvelo-server did not start: " + said);
            said.append(bytes.data(), static_cast<std::size_t>(count));
        }
        const auto found = serving.match(QString::fromStdString(said));
        port = found.captured(1).toInt();
        pushPort = found.captured(2).toInt();
        std::ifstream(dataDir + "/signing.key") >> key;
    }
    ~ServerProcess()
    {
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }

    /// The resident memory in MiB.
    double residentMib() const
    {
        std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

    /// The head of a signed GET.
    std::string signedGet(const std::string& path) const
    {
        const std::string url = "http://127.0.0.1:" + std::to_string(port);
        return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
               "\r\nAccess-Rnd: r\r\nAccess-Hash: " + signatureOf(key, "r", "GET", url + path, "") + "\r\n\r\n";
    }

    /// A signed call from the honest address; returns the reply's status line.
    std::string honestCall(const std::string& path) const
    {
        return honestCallOn(connectFrom(honestAddress, port), path);
    }

    /// The same call on `socket`, which stays open as long as the caller keeps it.
    std::string honestCallOn(const Descriptor& socket, const std::string& path) const
    {
        writeTo(socket, signedGet(path));
        const timeval patience{5, 0};
        ::setsockopt(socket.number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, 64> bytes{};
        const ssize_t count = ::recv(socket.number(), bytes.data(), bytes.size(), 0);
        return count > 0 ? std::string(bytes.data(), static_cast<std::size_t>(count)).substr(0, 12) : "";
    }

    int port = 0;
    int pushPort = 0;
    std::string key;

private:
    pid_t _pid = 0;
};

TEST_F(ServerExposure, PushSocketsLeaveRoomForHttpUnderTheDescriptorLimit)
{
    const ServerProcess standalone(folder.filePath("standalone").toStdString());
    std::vector<Descriptor> sockets;
    for (int index = 0; index < 1100; ++index) {
        writeTo(sockets.emplace_back(connectFrom(attacker(index / 100), standalone.pushPort)),
                std::to_string(index + 1));
    }
    std::this_thread::sleep_for(300ms);
    const auto start = Clock::now();
    EXPECT_EQ(standalone.honestCall("/settings"), "HTTP/1.1 200");
    EXPECT_LT(Clock::now() - start, 2s);
    const auto open = std::ranges::count_if(sockets, [](const Descriptor& socket) { return !isClosed(socket); });
    EXPECT_GT(open, 500);
    EXPECT_LT(open, 1100) << "the push sockets beyond their share are closed";
}

TEST_F(ServerExposure, APushSocketIsEndedByAnyByteAfterItsId)
{
    const int bo = newPlayer("Bo");
    Wire talkative = openPushSocket(bo);
    ASSERT_TRUE(server->isOnline(bo));
    // The reads of a socket that keeps sending would take a network thread's time for ever.
    talkative.write(std::string(64 * 1024, 'x'));
    EXPECT_EQ(talkative.readAll(), "");
    for (int waits = 0; waits < 2000 && server->isOnline(bo); ++waits)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(server->isOnline(bo));

    Wire quiet = openPushSocket(bo);
    EXPECT_EQ(chat(newPlayer("Cy"), bo, "hello").status, 201);
    EXPECT_TRUE(quiet.nextPush().contains("messageId"));
}

TEST_F(ServerExposure, AddressesAtTheirCapsLeaveRoomForOthersUnderTheDescriptorLimit)
{
    const ServerProcess standalone(folder.filePath("standalone").toStdString());
    std::vector<Descriptor> held;
    // The oldest connections come from quiet addresses, one each; seven addresses at their caps then take the rest
    // of the 1,024 descriptors.
    for (int index = 0; index < 64; ++index)
        writeTo(held.emplace_back(connectFrom(attacker(100 + index), standalone.port)), "P");
    for (int index = 0; index < 7 * Admission::mostFromOneAddress; ++index)
        writeTo(held.emplace_back(connectFrom(attacker(index % 7), standalone.port)), "P");
    std::this_thread::sleep_for(300ms);
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        EXPECT_EQ(standalone.honestCall("/settings"), "HTTP/1.1 200") << round;
        EXPECT_LT(Clock::now() - start, 2s);
        // Each honest call sheds one of theirs, and they come back.
        for (int index = 0; index < 7; ++index)
            writeTo(held.emplace_back(connectFrom(attacker(index), standalone.port)), "P");
    }
    const Descriptor push = connectFrom(honestAddress, standalone.pushPort);
    writeTo(push, "7");
    EXPECT_FALSE(isClosed(push, 300ms)) << "a push socket from a quiet address gets in too";
}

TEST_F(ServerExposure, LargeUnsignedBodiesCostNoMemory)
{
    const ServerProcess standalone(folder.filePath("standalone").toStdString());
    const double before = standalone.residentMib();
    {
        const std::string body(std::size_t{16} << 20, 'x');
        std::vector<std::jthread> senders;
        for (int index = 0; index < 32; ++index) {
            senders.emplace_back([&, index] {
                const Descriptor socket = connectFrom(attacker(index), standalone.port);
                const std::string call = index % 2 ? "POST /saves/upload/1" : "PUT /users/1";
                const std::string head = call +
                                         " HTTP/1.1\r\nHost: x\r\nAccess-Rnd: r\r\nAccess-Hash: h\r\n"
                                         "Data-Hash: d\r\nContent-Length: " +
                                         std::to_string(body.size()) + "\r\n\r\n";
                ::send(socket.number(), head.data(), head.size(), MSG_NOSIGNAL);
                ::send(socket.number(), body.data(), body.size(), MSG_NOSIGNAL);
                isClosed(socket, 3000ms);
            });
        }
    }
    EXPECT_EQ(standalone.honestCall("/settings"), "HTTP/1.1 200");
    EXPECT_LT(standalone.residentMib(), 250) << "from " << before;
}

/// The budgets that the memory tests give a server, in MiB, and what it may hold besides: its threads, the database's
/// cache, and the replies being built on the workers.
const std::vector<std::string> smallBudgets = {"--memory-per-address", "32", "--memory-in-all", "64"};
constexpr double budgetInAll = 64;
constexpr double fixedBase = 48;

TEST_F(ServerExposure, FramingBeyondItsAllowanceIsRefused)
{
    const ServerProcess standalone(folder.filePath("standalone").toStdString(), 1024, smallBudgets);
    const double before = standalone.residentMib();
    const std::string head = "POST /users HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* framing;
        std::string start;
    } cases[] = {{"a chunk extension", head + "1;"}, {"a trailer", head + "1\r\n{\r\n0\r\nX-Trailer: "}};
    const std::string endless(std::size_t{1} << 20, 'a');
    for (const auto& [framing, start] : cases) {
        const Descriptor socket = connectFrom(attacker(1), standalone.port);
        writeTo(socket, start);
        const auto began = Clock::now();
        double most = 0;
        std::string reply;
        while (Clock::now() - began < 20s && reply.empty()) {
            ::send(socket.number(), endless.data(), endless.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            most = std::max(most, standalone.residentMib());
            reply = statusOf(socket, 10ms);
        }
        EXPECT_EQ(reply, "HTTP/1.1 413") << framing;
        EXPECT_LT(most - before, budgetInAll + fixedBase) << framing;
    }
}

TEST_F(ServerExposure, UnfinishedRequestsStayWithinTheMemoryBudgets)
{
    constexpr std::size_t length = std::size_t{4} << 20;
    std::string manyFields;
    while (manyFields.size() < 15 * 1024)
        manyFields += "a:\r\n";
    const struct {
        const char* attack;
        std::string request;
    } cases[] = {
        {"bodies one byte short", "POST /logs HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(length) +
                                      "\r\n\r\n" + std::string(length - 1, 'x')},
        {"heads of many small fields", "POST /users HTTP/1.1\r\n" + manyFields + "Content-Length: 2\r\n\r\n{"},
    };
    for (const auto& [attack, request] : cases) {
        const ServerProcess standalone(folder.filePath(attack).toStdString(), 4096, smallBudgets);
        const double before = standalone.residentMib();
        std::vector<Descriptor> held;
        for (int address = 0; address < 4; ++address) {
            for (int count = 0; count < Admission::mostFromOneAddress; ++count)
                held.push_back(connectFrom(attacker(address), standalone.port));
        }
        pour(held, request, 20s);
        double most = 0;
        for (int sample = 0; sample < 10; ++sample, std::this_thread::sleep_for(200ms))
            most = std::max(most, standalone.residentMib());
        EXPECT_LT(most - before, budgetInAll + fixedBase) << attack;
        if (request.size() < length)
            continue;
        // Bodies cost the server little time, so it has gone through them all by now.
        const auto kept = std::ranges::count_if(held, [](const Descriptor& socket) {
            pollfd watched{socket.number(), POLLIN, 0};
            return ::poll(&watched, 1, 0) == 0;
        });
        EXPECT_LT(kept, 64) << "past the budgets a body is refused or shed, not kept";
        EXPECT_EQ(standalone.honestCall("/settings"), "HTTP/1.1 200") << "an honest call still gets in";
    }
}

TEST_F(ServerExposure, SlowReadersOfLargeRepliesStayWithinTheMemoryBudgets)
{
    const int ana = newPlayer("Cy");
    ASSERT_EQ(uploadSave(ana, std::string(15'000'000, 's'), 3).status, 200);
    server.reset();
    const ServerProcess standalone(options.dataDir.string(), 1024, smallBudgets);
    const double before = standalone.residentMib();
    std::vector<Descriptor> readers;
    for (int index = 0; index < 64; ++index) {
        readers.push_back(connectFrom(attacker(index % 2), standalone.port, 4096));
        writeTo(readers.back(), standalone.signedGet(at("/saves/download/", ana)));
    }
    std::map<std::string, int> statuses;
    const Descriptor* served = nullptr;
    for (const Descriptor& reader : readers) {
        const std::string status = statusOf(reader, 5000ms);
        ++statuses[status];
        if (status == "HTTP/1.1 200" && !served)
            served = &reader;
    }
    ASSERT_TRUE(served);
    EXPECT_GT(statuses["HTTP/1.1 503"], 32) << "past the budgets a reply is refused, not built";
    EXPECT_LT(standalone.residentMib() - before, budgetInAll + fixedBase);

    // Nobody reads on: each reply that is still being written stops for good, and goes 10 s later.
    std::this_thread::sleep_for(11s);
    const timeval patience{3, 0};
    ::setsockopt(served->number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::size_t received = 0;
    bool ended = false;
    for (std::array<char, 64 * 1024> bytes{}; !ended;) {
        const ssize_t count = ::recv(served->number(), bytes.data(), bytes.size(), 0);
        ended = count <= 0;
        received += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    EXPECT_LT(received, 15'000'000u) << "a reply that makes no progress for 10 s is dropped";
}

TEST_F(ServerExposure, AListOfDuelsIsChargedBeforeItIsBuilt)
{
    const int ana = newPlayer("Cy");
    const int bo = newPlayer("Di");
    server.reset();
    {
        // 100 challenges of 371 KiB each, more than one address's budget, as many writers could have left them.
        SQLite::Database database((options.dataDir / "server.db3").string(), SQLite::OPEN_READWRITE);
        database.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
                      " INSERT INTO battles (user_1, user_2, is_rating, state, quiz_type, client_id, last_change,"
                      " full_data, size) SELECT " +
                      std::to_string(ana) + ", " + std::to_string(bo) +
                      ", 0, 6, 0, 'c', 'now', '{\"a\":\"' || hex(zeroblob(190000)) || '\"}', 380008 FROM n");
    }
    const ServerProcess standalone(options.dataDir.string(), 1024, smallBudgets);
    const double before = standalone.residentMib();
    std::vector<Descriptor> askers;
    for (int index = 0; index < 8; ++index) {
        askers.push_back(connectFrom(attacker(index), standalone.port));
        writeTo(askers.back(), standalone.signedGet(at("/battles/user-id/", ana)));
    }
    double most = 0;
    std::map<std::string, int> statuses;
    for (const Descriptor& asker : askers) {
        ++statuses[statusOf(asker, 10000ms)];
        most = std::max(most, standalone.residentMib());
    }
    EXPECT_EQ(statuses["HTTP/1.1 503"], 8) << "a reply that no budget can hold is refused";
    EXPECT_LT(most - before, budgetInAll + fixedBase) << "and never built";
    EXPECT_EQ(standalone.honestCall("/settings"), "HTTP/1.1 200");
}

TEST_F(ServerExposure, NoMixOfConnectionsKeepsAnHonestCallOutUnderTheDescriptorLimit)
{
    const struct {
        const char* attack;
        int addresses;
        int pushSockets;
    } cases[] = {{"named push sockets and an idle call from each", 240, 3}, {"one idle call from each", 960, 0}};
    for (const auto& [attack, addresses, pushSockets] : cases) {
        const ServerProcess standalone(folder.filePath(attack).toStdString());
        std::vector<Descriptor> held;
        for (int address = 0; address < addresses; ++address) {
            for (int count = 0; count < pushSockets; ++count) {
                held.push_back(connectFrom(attacker(address), standalone.pushPort));
                writeTo(held.back(), std::to_string(address * pushSockets + count + 1));
            }
            writeTo(held.emplace_back(connectFrom(attacker(address), standalone.port)), "P");
        }
        std::this_thread::sleep_for(300ms);
        for (int round = 0; round < 3; ++round) {
            const auto start = Clock::now();
            EXPECT_EQ(standalone.honestCall("/settings"), "HTTP/1.1 200") << attack << round;
            EXPECT_LT(Clock::now() - start, 2s) << attack;
        }
        const Descriptor push = connectFrom(honestAddress, standalone.pushPort);
        writeTo(push, "7");
        EXPECT_FALSE(isClosed(push, 300ms)) << attack << ": an honest push socket gets in too";
    }
}

TEST_F(ServerExposure, AnsweredCallsWhoseClientHasNotClosedYetMakeRoomUnderTheDescriptorLimit)
{
    const ServerProcess standalone(folder.filePath("standalone").toStdString());
    std::vector<Descriptor> held;
    for (int address = 0; address < 960; ++address)
        writeTo(held.emplace_back(connectFrom(attacker(address), standalone.port)), "P");
    std::this_thread::sleep_for(300ms);
    // The server waits a second for each of these to close after its reply, as a client on a slow network may take
    // that long: meanwhile they count for the honest address, which soon holds more than any other.
    std::vector<Descriptor> answered;
    for (int round = 0; round < 4; ++round) {
        answered.push_back(connectFrom(honestAddress, standalone.port));
        EXPECT_EQ(standalone.honestCallOn(answered.back(), "/settings"), "HTTP/1.1 200") << round;
    }
}

TEST_F(ServerExposure, AHeadMayTakeItsWhole16KiB)
{
    const std::string padding(12 * 1024, 'p');
    EXPECT_EQ(callWith({{"X-Padding", padding}}, "GET", "/settings").status, 200) << "a long header line";
    EXPECT_EQ(get("/settings?padding=" + padding).status, 200) << "a long target";
    EXPECT_TRUE(isRefused(callWith({{"X-Padding", padding + padding}}, "GET", "/settings"), 400)) << "a long head";
}

TEST_F(ServerExposure, AChunkedBodyIsReadWithoutItsFraming)
{
    const std::string body = R"({"player_name":"Chunky"})";
    const std::string rest = body.substr(5);
    std::ostringstream restSize;
    restSize << std::hex << rest.size();
    const Answer created = exchange("POST /users HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                                    "\r\nTransfer-Encoding: chunked\r\nAccess-Rnd: r\r\nAccess-Hash: " +
                                    signatureOf(server->signingKey(), "r", "POST", server->url() + "/users", body) +
                                    "\r\n\r\n5;part=first\r\n" + body.substr(0, 5) + "\r\n" + restSize.str() + "\r\n" +
                                    rest + "\r\n0\r\nX-Trailer: yes\r\n\r\n");
    ASSERT_EQ(created.status, 201) << created.body;
    EXPECT_EQ(get(at("/users/", created.id())).json().at("player_name"), "Chunky");
}

} // namespace
} // namespace backend::testing
