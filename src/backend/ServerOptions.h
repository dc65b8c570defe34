#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace backend {

/// How much work one password hash takes. `Cheap` is for tests only.
enum class PasswordCost { Standard, Cheap };

/// Everything that can be chosen about a `Server`. Only `dataDir` has to be set.
struct ServerOptions {
    /// Holds the database, the signing key and the mail outbox; made when missing.
    std::filesystem::path dataDir;
    /// A numeric IPv4 or IPv6 address.
    std::string listenAddress = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    int pushPort = 0;
    /// The root URL that clients sign. Empty means "http://" and each request's Host header.
    std::string publicUrl;
    /// Empty means the key in `dataDir`/signing.key, made on first start.
    std::string signingKey;
    /// Lets the tokens of the stand-in social providers pass.
    bool testMode = false;
    /// Numeric addresses of proxies whose "X-Forwarded-For" names the real caller.
    std::vector<std::string> trustedProxies;
    /// Where VK's token check is asked, and the service token that it takes. Without the token VK sign-in is refused.
    std::string vkApiUrl = "https://api.vk.com";
    std::string vkServiceToken;
    /// How long a provider may take to answer a token check.
    std::chrono::milliseconds providerTimeout{10'000};

    /// Apps older than this are blocked until they are updated.
    std::string requiredVersion = "0.0.0";
    /// Apps at or below this version (compared by its numbers) are offered `updateLink`.
    std::string outdatedVersion = "0";
    std::string updateLink;
    /// The interface language that the offer is for, or "all".
    std::string updateLanguage = "all";

    /// How many different devices may fetch the save behind one transfer code.
    int deviceLimit = 3;
    /// The oldest error reports and support logs go when all together are larger than this.
    int reportBytesKept = 16 << 20;
    PasswordCost passwordCost = PasswordCost::Standard;
    /// The bytes that the HTTP connections may hold for requests and replies, those of one address, or one IPv6
    /// network of 64 bits, and those of all together. Beyond them a call is answered 503.
    std::size_t memoryPerAddress = std::size_t{64} << 20;
    std::size_t memoryInAll = std::size_t{512} << 20;
    /// The bytes of cloud saves and transfer saves that the uploads of one address, or one IPv6 network of 64 bits,
    /// may keep stored, those stored under one id, known or not, and those of all together. An address also keeps
    /// no more than a quarter of the room that saves have, and no upload leaves less than `diskReserve` free on the
    /// data folder's disk. Beyond them an upload is answered 507.
    std::size_t savesPerAddress = std::size_t{256} << 20;
    std::size_t savesPerId = std::size_t{64} << 20;
    std::size_t savesInAll = std::size_t{4096} << 20;
    std::size_t diskReserve = std::size_t{64} << 20;
    /// The bytes of duel records and chat lines that the writes of one address, or one IPv6 network of 64 bits, may
    /// keep stored. An address also keeps no more than a quarter of what they hold and the disk has free beyond
    /// `diskReserve`, and no write leaves less than `diskReserve` free. Beyond them a write is answered 507.
    std::size_t recordsPerAddress = std::size_t{1024} << 20;
    /// How many callers or accounts each count of log-ins and reset codes keeps in memory.
    std::size_t throttleKeys = 50'000;
    /// How often old rows and files are pruned.
    std::chrono::milliseconds housekeepingInterval{60'000};

    /// Both are called on the server's own threads, possibly on several at once.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    Clock clock = [] { return std::chrono::system_clock::now(); };
    std::function<void(const std::string& line)> log = [](const std::string&) {};
};

} // namespace backend
