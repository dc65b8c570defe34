#include "PushLatency.h"

#include "backend/Server.h"
#include "backend/api/Signature.h"
#include "backend/net/Descriptor.h"
#include "duels/model/ChallengesInfo.h"
#include "duels/rules/DuelRules.h"
#include "engine/core/Random.h"
#include "server/game/BattleBody.h"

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
using Steady = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int answerMilliseconds = 3'000;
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

/// Answers to the questions of `move`: new words in an attack, the attacker's words in a defence, each answer right or
/// wrong by chance.
std::vector<QuestionAnswer> answersTo(const DuelMove& move)
{
    static int asked = 0;
    std::vector<QuestionAnswer> answers;
    for (int index = 0; index < move.questionCount; ++index) {
        const QString word =
            index < std::ssize(move.questions) ? move.questions[index].questionId : "word" + QString::number(++asked);
        const bool isRight = Random::range(0, 2) == 0;
        answers.emplace_back(word, isRight ? word : QString(), false, answerMilliseconds, 0);
    }
    return answers;
}

/// The cell that the side to act plays: the attacked one in a defence, else one within reach, a plain cell before a
/// tower, as a learner would take them. Throws when the rules leave no move, which a duel under way always has.
std::pair<int, int> cellToPlay(const ChallengesInfo& duel)
{
    for (const DuelMove::Kind wanted : {DuelMove::Kind::Defence, DuelMove::Kind::Attack, DuelMove::Kind::TowerAttack}) {
        for (int i = 0; i < ChallengesInfo::rows; ++i) {
            for (int j = 0; j < ChallengesInfo::columns; ++j) {
                if (DuelRules::moveOn(duel, i, j).kind == wanted)
                    return {i, j};
            }
        }
    }
    throw std::runtime_error("A duel under way has no move");
}

/// Two players who each have a push socket open, and the duels that they play by the rules, one after another, as
/// their apps would: the first player challenges, the second accepts, and each move is the whole record sent again.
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
        challenge(server);
    }

    Steady::duration timeMove(const Server& server)
    {
        if (!_duel.isAttack() && !_duel.isDeffence())
            challenge(server);
        // The side that was to act sends the move, and the other one hears of it.
        const Player& opponent =
            _players[_duel.stateType == StateType::TurnPlayer1Atack || _duel.stateType == StateType::TurnPlayer1Deffence
                         ? 1
                         : 0];
        const auto [i, j] = cellToPlay(_duel);
        DuelRules::applySeries(_duel, i, j, answersTo(DuelRules::moveOn(_duel, i, j)));
        const std::string move = body();

        const auto start = Steady::now();
        const Descriptor call = startCall(server, "PUT", "/battles/" + std::to_string(_duel.serverId), move);
        const Json event = receiveObject(opponent.socket);
        const auto taken = Steady::now() - start;
        requireStored(call, event);
        return taken;
    }

private:
    struct Player {
        int id = 0;
        Descriptor socket;
    };

    /// A new duel between the two, accepted, so that its first move is the second player's attack.
    void challenge(const Server& server)
    {
        _duel = ChallengesInfo(false);
        _duel.id = "duel" + QString::number(++_played);
        _duel.player1ServId = _players[0].id;
        _duel.player2ServId = _players[1].id;
        _duel.player1Name = _duel.player2Name = "Player";
        _duel.mapElements = DuelRules::createMapDisposal(_duel.player1ServId, _duel.player2ServId);
        _duel.serverId = create(server, "/battles", body());
        receiveObject(_players[1].socket);
        _duel.stateType = StateType::TurnPlayer2Atack;
        const Descriptor call = startCall(server, "PUT", "/battles/" + std::to_string(_duel.serverId), body());
        requireStored(call, receiveObject(_players[0].socket));
    }

    void requireStored(const Descriptor& call, const Json& event) const
    {
        const Json reply = receiveObject(call);
        if (event.at("battleId") != _duel.serverId || reply.at("status") != 200)
            throw std::runtime_error("A move was not stored: " + reply.dump());
    }

    std::string body() const { return WireJson::writeAscii(battleBody(_duel)).toStdString(); }

    std::array<Player, 2> _players;
    ChallengesInfo _duel{false};
    int _played = 0;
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
    std::vector<Steady::duration> times;
    while (std::ssize(times) < moves)
        times.push_back(duels[times.size() % duels.size()].timeMove(server));

    std::ranges::sort(times);
    return std::chrono::duration<double, std::milli>(times[times.size() * 99 / 100]).count();
}

} // namespace bench
