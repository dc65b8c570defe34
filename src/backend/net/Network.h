#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace backend {

/// Counts the connections that the server holds and turns away those beyond its caps: so many from one address, or
/// one IPv6 network of 64 bits, and so many in all, below the descriptors that the process may open. Push sockets
/// never take the room that is kept for HTTP. When all the room is taken, a newcomer ends the oldest connection of
/// the address that holds the most, if that is no fewer than the newcomer's own address holds: any number of
/// addresses, with any mix of requests, replies and push sockets, cannot keep a newcomer out.
class Admission {
public:
    enum class Kind { Http, Push };
    static constexpr int mostFromOneAddress = 128;

private:
    struct Waiting;
    struct Address;
    using Place = std::map<std::string, Address>::iterator;

public:
    /// Gives its place back when it goes.
    class Ticket {
    public:
        Ticket(Ticket&& other) noexcept;
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

        /// Until `settle`, the connection may be shed for a newcomer; `shed` then ends it, from any thread.
        void await(std::function<void()> shed);
        /// The connection is busy and may not be shed until it awaits again.
        void settle();
        /// The caller that the connection counts for, as `callerAt` writes it.
        const std::string& caller() const { return _place->first; }

    private:
        friend class Admission;
        Ticket(Admission& admission, Kind kind, Place place);

        Admission* _admission;
        Kind _kind;
        Place _place;
        std::shared_ptr<Waiting> _waiting;
    };

    /// Shares `descriptors` out, less some for the database and the files.
    explicit Admission(std::size_t descriptors);

    std::optional<Ticket> admit(Kind kind, const boost::asio::ip::address& peer);

private:
    struct Waiting {
        Place place;
        std::size_t kindIndex;
        std::function<void()> shed;
        std::uint64_t order;
        std::list<std::shared_ptr<Waiting>>::iterator position;
        bool listed = false;
    };

    struct Address {
        int holds[2] = {0, 0};
        /// Its connections of each kind that may be shed, oldest first.
        std::list<std::shared_ptr<Waiting>> waiting[2];
        int total() const { return holds[0] + holds[1]; }
    };

    void giveBack(Kind kind, Place place);
    void unlist(Waiting& waiting);
    /// Moves `place` in the ranking when it holds `change` more or fewer connections.
    void recount(Place place, std::size_t kindIndex, int change);
    /// Picks a connection of a kind that `kinds` allows to end for a newcomer from an address that holds
    /// `newcomerHolds`, or none.
    std::function<void()> shedFor(const bool (&kinds)[2], int newcomerHolds);

    std::mutex _mutex;
    std::size_t _mostConnections;
    std::size_t _mostPushSockets;
    std::size_t _open[2] = {0, 0};
    std::uint64_t _nextOrder = 0;
    std::map<std::string, Address> _addresses;
    /// The addresses by how many connections they hold, most last.
    std::set<std::pair<int, const std::string*>> _ranking;
};

/// The few threads that move every byte of the HTTP calls and the push sockets. They only wait on sockets and
/// timers, so a slow peer holds a little memory and no thread. Each connection stays on one thread.
class Network {
public:
    using Accepted = std::function<void(boost::asio::ip::tcp::socket, Admission::Ticket, std::string address)>;

    /// Raises the process's descriptor limit as far as it may go.
    Network();
    ~Network();

    /// Runs what has been set up. Until then nothing is accepted, so a part that fails to start stops none.
    void start();
    /// Ends the threads. The sockets close when this is destroyed.
    void stop();

    /// Takes `listening` over and hands each connection that the caps admit to `accepted`, on a network thread.
    void listen(int listening, Admission::Kind kind, const Accepted& accepted);

private:
    struct Door;
    void acceptNext(Door& door);

    // Tickets live in connections, which go with their context, so the admission has to outlive the contexts.
    Admission _admission;
    /// One for each thread, which spares the threads a shared queue.
    std::vector<std::unique_ptr<boost::asio::io_context>> _contexts;
    std::vector<std::unique_ptr<Door>> _doors;
    std::vector<std::thread> _threads;
};

} // namespace backend
