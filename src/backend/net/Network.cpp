#include "backend/net/Network.h"

#include "backend/api/Caller.h"
#include "backend/net/Descriptor.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/steady_timer.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace backend {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
using asio::ip::tcp;

/// For the database, its journal, the log, the mail outbox and the listening sockets.
constexpr std::size_t descriptorsKept = 64;
constexpr auto pauseWhenOutOfDescriptors = 20ms;
/// How far down the addresses, those that hold the most first, a newcomer looks for a connection to shed. Only those
/// that are all busy answering are passed over, and beyond this many each newcomer still costs only a few
/// microseconds.
constexpr int sheddingSearch = 4096;
/// Each thread that watches a listening socket is woken by every connection, so more than two cost more than
/// they bring: measured with eight busy callers, two answered 10 % more calls than four and 20 % more than eight.
constexpr int threadCount = 2;

std::size_t index(Admission::Kind kind)
{
    return kind == Admission::Kind::Http ? 0 : 1;
}

/// How many connections wait in the backlog of `listening`, as the system counts them for a listening socket.
int waitingConnections(int listening)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(listening, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return 0;
    return static_cast<int>(std::min<std::uint32_t>(info.tcpi_unacked, std::numeric_limits<int>::max()));
}

std::string textOf(const asio::ip::address& peer)
{
    return peer.is_v4() ? dottedIpv4(peer.to_v4().to_bytes()) : peer.to_string();
}

} // namespace

Admission::Ticket::Ticket(Admission& admission, Kind kind, Place place)
    : _admission(&admission), _kind(kind), _place(place)
{
}

Admission::Ticket::Ticket(Ticket&& other) noexcept
    : _admission(std::exchange(other._admission, nullptr)),
      _kind(other._kind),
      _place(other._place),
      _waiting(std::move(other._waiting))
{
}

Admission::Ticket::~Ticket()
{
    if (!_admission)
        return;
    settle();
    _admission->giveBack(_kind, _place);
}

void Admission::Ticket::await(std::function<void()> shed)
{
    const std::scoped_lock lock(_admission->_mutex);
    if (_waiting)
        _admission->unlist(*_waiting);
    const std::size_t kindIndex = index(_kind);
    _waiting =
        std::make_shared<Waiting>(Waiting{_place, kindIndex, std::move(shed), _admission->_nextOrder++, {}, true});
    auto& waiting = _place->second.waiting[kindIndex];
    _waiting->position = waiting.insert(waiting.end(), _waiting);
}

void Admission::Ticket::settle()
{
    if (!_waiting)
        return;
    const std::scoped_lock lock(_admission->_mutex);
    _admission->unlist(*_waiting);
    _waiting.reset();
}

Admission::Admission(std::size_t descriptors)
    : _mostConnections(std::max<std::size_t>(descriptors, 2 * descriptorsKept) - descriptorsKept),
      // A quarter stays for HTTP however many push sockets are open.
      _mostPushSockets(_mostConnections * 3 / 4)
{
}

std::optional<Admission::Ticket> Admission::admit(Kind kind, const asio::ip::address& peer)
{
    const std::string address = callerAt(textOf(peer));
    std::function<void()> shed;
    std::optional<Ticket> ticket;
    {
        const std::scoped_lock lock(_mutex);
        const std::size_t kindIndex = index(kind);
        const auto held = _addresses.find(address);
        const int holds = held == _addresses.end() ? 0 : held->second.holds[kindIndex];
        if (holds >= mostFromOneAddress)
            return std::nullopt;
        const bool pushIsFull = kind == Kind::Push && _open[1] >= _mostPushSockets;
        if (pushIsFull || _open[0] + _open[1] >= _mostConnections) {
            // The shed connection gives its place back once its thread has closed it, so the newcomer briefly
            // overdraws the room that is kept for the database and the files. A push socket may only take the place
            // of another, so that HTTP keeps its quarter.
            const bool kinds[2] = {!pushIsFull, true};
            shed = shedFor(kinds, held == _addresses.end() ? 0 : held->second.total());
            if (!shed)
                return std::nullopt;
        }
        const auto place = _addresses.try_emplace(address).first;
        recount(place, kindIndex, 1);
        ++_open[kindIndex];
        ticket.emplace(Ticket(*this, kind, place));
    }
    if (shed)
        shed();
    return ticket;
}

void Admission::recount(Place place, std::size_t kindIndex, int change)
{
    Address& address = place->second;
    const int before = address.total();
    address.holds[kindIndex] += change;
    // The node moves with the address rather than going back to the heap.
    if (before == 0) {
        _ranking.insert({address.total(), &place->first});
    } else if (auto node = _ranking.extract({before, &place->first}); address.total() > 0) {
        node.value().first = address.total();
        _ranking.insert(std::move(node));
    }
}

std::function<void()> Admission::shedFor(const bool (&kinds)[2], int newcomerHolds)
{
    int searched = 0;
    for (auto each = _ranking.rbegin(); each != _ranking.rend() && searched < sheddingSearch; ++each, ++searched) {
        // Among addresses that hold as many, the newcomer's takes its turn as well.
        if (each->first < newcomerHolds || each->first == 0)
            break;
        Address& address = _addresses.find(*each->second)->second;
        std::shared_ptr<Waiting> oldest;
        for (std::size_t kind = 0; kind < 2; ++kind) {
            auto& waiting = address.waiting[kind];
            if (kinds[kind] && !waiting.empty() && (!oldest || waiting.front()->order < oldest->order))
                oldest = waiting.front();
        }
        if (oldest) {
            std::function<void()> shed = std::move(oldest->shed);
            unlist(*oldest);
            return shed;
        }
    }
    return {};
}

void Admission::unlist(Waiting& waiting)
{
    if (std::exchange(waiting.listed, false))
        waiting.place->second.waiting[waiting.kindIndex].erase(waiting.position);
}

void Admission::giveBack(Kind kind, Place place)
{
    const std::scoped_lock lock(_mutex);
    --_open[index(kind)];
    recount(place, index(kind), -1);
    if (place->second.total() == 0)
        _addresses.erase(place);
}

/// A thread's watch on a listening socket, and what to do with its connections.
struct Network::Door {
    Door(asio::io_context& context, Admission::Kind kind, const Accepted& accepted)
        : acceptor(context), pause(context), kind(kind), accepted(accepted)
    {
    }

    tcp::acceptor acceptor;
    /// Where the connection that was accepted last comes from.
    tcp::endpoint peer;
    asio::steady_timer pause;
    Admission::Kind kind;
    Accepted accepted;
};

Network::Network() : _admission((raiseDescriptorLimit(), descriptorLimit()))
{
    for (int count = 0; count < threadCount; ++count)
        _contexts.push_back(std::make_unique<asio::io_context>(1));
}

Network::~Network()
{
    stop();
}

void Network::start()
{
    for (const auto& context : _contexts) {
        _threads.emplace_back([&context = *context] {
            const auto busy = asio::make_work_guard(context);
            for (;;) {
                try {
                    context.run();
                    return;
                } catch (const std::exception&) {
                    // A connection that failed is dropped with its handler; the others go on.
                }
            }
        });
    }
}

void Network::stop()
{
    for (const auto& context : _contexts)
        context->stop();
    for (std::thread& thread : _threads)
        thread.join();
    _threads.clear();
}

void Network::listen(int listening, Admission::Kind kind, const Accepted& accepted)
{
    const Descriptor socket(listening);
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    ::getsockname(socket.number(), reinterpret_cast<sockaddr*>(&address), &size);
    const tcp protocol = address.ss_family == AF_INET6 ? tcp::v6() : tcp::v4();
    // Every thread accepts, and then serves what it accepted: no connection waits for a thread to hand it on.
    for (const auto& context : _contexts) {
        auto& door = *_doors.emplace_back(std::make_unique<Door>(*context, kind, accepted));
        door.acceptor.assign(protocol, Descriptor::checked(::dup(socket.number()), "Cannot listen").release());
        door.acceptor.non_blocking(true);
        acceptNext(door);
    }
}

void Network::acceptNext(Door& door)
{
    door.acceptor.async_accept(door.peer, [this, &door](boost::system::error_code error, tcp::socket connection) {
        if (error == asio::error::operation_aborted || !door.acceptor.is_open())
            return;
        if (error) {
            // Out of descriptors, most likely: give the connections that hold them a moment to end.
            door.pause.expires_after(pauseWhenOutOfDescriptors);
            door.pause.async_wait([this, &door](boost::system::error_code) { acceptNext(door); });
            return;
        }
        // One accept to a pass of the event loop would let a flood of short connections hold a newcomer in the
        // backlog behind hundreds of others, so the backlog is taken as it stands, up to a batch. Those that come
        // meanwhile wait for the next pass: callers that call again as soon as a worker has answered them would
        // otherwise keep this thread accepting, and the connections that they have ended would stay open behind it
        // until their address holds its most.
        constexpr int batch = 64;
        for (int left = std::min(waitingConnections(door.acceptor.native_handle()), batch - 1);; --left) {
            const asio::ip::address peer = door.peer.address();
            if (auto ticket = _admission.admit(door.kind, peer))
                door.accepted(std::move(connection), std::move(*ticket), textOf(peer));
            if (left <= 0)
                break;
            boost::system::error_code none;
            connection = door.acceptor.accept(door.peer, none);
            if (!connection.is_open())
                break;
        }
        acceptNext(door);
    });
}

} // namespace backend
