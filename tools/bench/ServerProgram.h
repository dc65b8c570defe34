#pragma once

#include "backend/net/Descriptor.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <string_view>

namespace bench {

/// A `tarvelo-server` program, serving on loopback from a data folder until this goes.
class ServerProgram {
public:
    /// Starts `program` on `dataFolder`, or on a new folder of its own when that is empty, and waits until it serves.
    explicit ServerProgram(const std::string& program, const QString& dataFolder = {});
    ~ServerProgram();

    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// A signed GET of `path`, which may hold a query, as one request on a connection of its own.
    std::string signedGet(const std::string& path) const;
    std::string signedCall(const std::string& method, const std::string& path, const std::string& body = {}) const;

    /// The most resident memory that the program has held, in MiB.
    double peakResidentMebibytes() const;

    int port = 0;
    std::string key;

private:
    QTemporaryDir _folder;
    QProcess _process;
};

/// A request to `port` on 127.0.0.1, signed with `key`. `path` may hold a query.
std::string signedRequest(int port, const std::string& key, const std::string& method, const std::string& path,
                          const std::string& body = {});
/// A connection to `port` on 127.0.0.1 from the loopback address `source`.
backend::Descriptor connectTo(int port, std::uint32_t source);
/// Sends `request` on a connection of its own from `source` and reads the reply to its end, where the server closes.
std::string exchange(int port, std::uint32_t source, std::string_view request);

} // namespace bench
