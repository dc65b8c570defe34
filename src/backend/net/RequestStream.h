#pragma once

#include "backend/net/StopSignal.h"

#include <httplib.h>

#include <array>
#include <chrono>

namespace backend {

/// One request's connection as cpp-httplib reads and writes it. Unlike the library's own stream it limits the
/// bytes and the time that a peer may take, however they are framed, and gives up at once when the server stops.
class RequestStream : public httplib::Stream {
public:
    RequestStream(const Descriptor& connection, const StopSignal& stop);

    /// Ends the small allowance for the request's head and grants this many bytes for its body.
    void allowBody(std::size_t bytes) { _allowance = bytes; }
    /// Ends the reply. Closing a socket that has unread bytes would reset it and might lose the reply.
    void finish();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    // The server has no use for its own address.
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _connection.number(); }

private:
    bool waitFor(short event) const;
    ssize_t receive();

    const Descriptor& _connection;
    const StopSignal& _stop;
    std::chrono::steady_clock::time_point _deadline;
    std::size_t _allowance;
    std::array<char, 8192> _buffer{};
    std::string_view _unread;
};

} // namespace backend
