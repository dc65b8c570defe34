#pragma once

#include <string>

namespace bench {

/// Signed calls a second that a `tarvelo-server` program answers, from many client processes at once.
struct CallRates {
    double calls = 0;
    /// The same while thousands of idle connections from other loopback addresses are open.
    double callsWithIdleConnections = 0;
    /// The 99th percentile of a signed call's time, in milliseconds, while 250 other loopback addresses send
    /// unsigned 4 MiB reports over and over.
    double honestP99MillisecondsDuringFlood = 0;
};

/// Runs `program` on loopback with its data in a new folder and measures it with 8 client processes, before and
/// while 15,000 connections that send nothing are open, and then the calls of one caller during a flood.
CallRates callRates(const std::string& program);

/// What a client process does: signed calls to `path` on `port`, one to a connection, for `seconds`. Prints how
/// many were answered.
int makeCalls(int port, const std::string& key, const std::string& path, double seconds);

} // namespace bench
