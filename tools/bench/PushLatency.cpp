#include "PushLatency.h"

#include "backend/Server.h"
#include "backend/api/Signature.h"
#include "backend/net/Descriptor.h"
#include "backend/services/DuelStates.h"

#include <QTemporaryDir>
#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <thread>

namespace bench {
namespace {

using backend::Descriptor;
using backend::Server;
using backend::duel::State;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// About the size of a duel record near its end.
constexpr std::size_t recordBytes = 10'000;
constexpr timeval patience{5, 0};
/// Push sockets come from several loopback addresses, as the server lets one address hold only so many.
constexpr int pushSocketsFromOneAddress = 100;

Descriptor connectAndSend(int port, const std::string& bytes, std::uint32_t source = INADDR_LOOPBACK)
{
    auto socket = Descriptor::checked(::socket(AF_INET, SOCK_STREAM, 0), "Cannot open a socket");
    ::setsockopt(socket.number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in from{AF_INET, 0, {htonl(source)}, {}};
    ::bind(socket.number(), reinterpret_cast<const sockaddr*>(&from), sizeof from);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    if (::connect(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::send(socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        backend::throwSystemError("Cannot reach the server");
    return socket;
}

/// Both a push and a reply of the calls used here end with their one flat JSON object.
Json receiveObject(const Descriptor& socket)
{
    std::string text;
    std::array<char, 1024> bytes{};
    while (!text.ends_with('}')) {
        const ssize_t count = ::recv(socket.number(), bytes.data(), bytes.size(), 0);
        if (count <= 0)
            throw std::runtime_error("The server sent nothing");
        text.append(bytes.data(), static_cast<std::size_t>(count));
    }
    return Json::parse(text.substr(text.find('{')));
}

Descriptor startCall(const Server& server, const std::string& method, const std::string& path, const std::string& body,
                     std::uint32_t source = INADDR_LOOPBACK)
{
    const std::string random = "0123456789";
    const std::string hash = backend::signatureOf(server.signingKey(), random, method, server.url() + path, body);
    return connectAndSend(server.port(),
                          method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
                              "\r\nAccess-Rnd: " + random + "\r\nAccess-Hash: " + hash +
                              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                          source);
}

int create(const Server& server, const std::string& path, const std::string& body,
           std::uint32_t source = INADDR_LOOPBACK)
{
    return receiveObject(startCall(server, "POST", path, body, source)).at("id");
}

/// A duel whose two players each have a push socket open.
class Duel {
public:
    explicit Duel(const Server& server)
    {
        // An address may also create only so many players, so each comes from the address of its socket.
        static int made = 0;
        for (Player& player : _players) {
            const auto source = 0x7f000200 + static_cast<std::uint32_t>(made++ / pushSocketsFromOneAddress);
            player.id = create(server, "/users", R"({"player_name":"Player"})", source);
            player.socket = connectAndSend(server.pushPort(), std::to_string(player.id), source);
            while (!server.isOnline(player.id))
                std::this_thread::yield();
        }
        _id = create(server, "/battles", body());
        receiveObject(_players[1].socket);
    }

    Clock::duration timeMove(const Server& server)
    {
        const Player& opponent = _players[_state == State::FirstAttacks ? 1 : 0];
        _state = _state == State::FirstAttacks ? State::SecondAttacks : State::FirstAttacks;
        const std::string move = body();

        const auto start = Clock::now();
        const Descriptor call = startCall(server, "PUT", "/battles/" + std::to_string(_id), move);
        const Json event = receiveObject(opponent.socket);
        const auto taken = Clock::now() - start;

        if (event.at("battleId") != _id || receiveObject(call).at("status") != 200)
            throw std::runtime_error("A move was not stored");
        return taken;
    }

private:
    struct Player {
        int id = 0;
        Descriptor socket;
    };

    std::string body() const
    {
        const Json record = {{"stateType", _state}, {"board", std::string(recordBytes, 'x')}};
        return Json{{"client_id", "benchmark"},
                    {"user_1_id", _players[0].id},
                    {"user_2_id", _players[1].id},
                    {"is_offline_pvp", false},
                    {"quiz_type", 0},
                    {"state_type", _state},
                    {"last_change_time", "2024-03-05"},
                    {"full_data", record.dump()}}
            .dump();
    }

    std::array<Player, 2> _players;
    State _state = State::FirstAttacks;
    int _id = 0;
};

} // namespace

double pushLatencyMilliseconds(int openSockets, int moves)
{
    backend::raiseDescriptorLimit();
    const QTemporaryDir folder;
    backend::ServerOptions options;
    options.dataDir = folder.path().toStdString();
    const Server server(options);

    std::vector<Duel> duels;
    while (std::ssize(duels) * 2 < openSockets)
        duels.emplace_back(server);
    std::vector<Clock::duration> times;
    while (std::ssize(times) < moves)
        times.push_back(duels[times.size() % duels.size()].timeMove(server));

    std::ranges::sort(times);
    return std::chrono::duration<double, std::milli>(times[times.size() * 99 / 100]).count();
}

} // namespace bench
