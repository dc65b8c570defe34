#include "backend/api/Caller.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace backend {
namespace {

constexpr std::size_t ipv6Bytes = 16;
constexpr std::size_t networkBytes = 8;
constexpr std::array<unsigned char, 12> mappedIpv4Prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

struct Address {
    bool isIpv6 = false;
    std::array<unsigned char, ipv6Bytes> bytes{};
};

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char each) { return each == ' ' || each == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isPort(std::string_view text)
{
    constexpr unsigned highestPort = 65'535;
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && port <= highestPort;
}

/// The address without the port that may follow it, as in "192.0.2.5:5555" and "[2001:db8::1]:443". An IPv6 address
/// without brackets has no port.
std::string_view withoutPort(std::string_view text)
{
    if (text.starts_with('[')) {
        const std::size_t end = text.find(']');
        if (end == std::string_view::npos)
            return text;
        const std::string_view rest = text.substr(end + 1);
        return rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1))) ? text.substr(1, end - 1) : text;
    }
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos && colon == text.rfind(':') && isPort(text.substr(colon + 1)))
        return text.substr(0, colon);
    return text;
}

std::optional<Address> parsed(std::string_view text)
{
    text = withoutPort(trimmed(text));
    const std::string plain(text.substr(0, text.find('%')));
    Address address;
    if (::inet_pton(AF_INET, plain.c_str(), address.bytes.data()) == 1)
        return address;
    if (::inet_pton(AF_INET6, plain.c_str(), address.bytes.data()) != 1)
        return std::nullopt;
    if (std::equal(mappedIpv4Prefix.begin(), mappedIpv4Prefix.end(), address.bytes.begin())) {
        std::memmove(address.bytes.data(), address.bytes.data() + mappedIpv4Prefix.size(), 4);
        std::fill(address.bytes.begin() + 4, address.bytes.end(), 0);
        return address;
    }
    address.isIpv6 = true;
    return address;
}

std::string written(const Address& address)
{
    if (!address.isIpv6)
        return dottedIpv4({address.bytes[0], address.bytes[1], address.bytes[2], address.bytes[3]});
    std::array<char, INET6_ADDRSTRLEN> text{};
    ::inet_ntop(AF_INET6, address.bytes.data(), text.data(), text.size());
    return text.data();
}

bool isTrusted(const Address& address, const std::vector<std::string>& trustedProxies)
{
    return std::ranges::any_of(trustedProxies, [&](const std::string& proxy) {
        const auto trusted = parsed(proxy);
        return trusted && trusted->isIpv6 == address.isIpv6 && trusted->bytes == address.bytes;
    });
}

/// The client that trusted proxies name: each proxy adds the address that it heard from at the end of the list, so
/// the last entry that is not a trusted proxy is the first that no proxy of ours vouches for. When all are, the
/// first of them made the call.
std::optional<std::string_view> forwardedClient(std::string_view forwardedFor,
                                                const std::vector<std::string>& trustedProxies)
{
    std::optional<std::string_view> client;
    while (!forwardedFor.empty()) {
        const std::size_t comma = forwardedFor.rfind(',');
        const std::size_t start = comma == std::string_view::npos ? 0 : comma + 1;
        const std::string_view entry = trimmed(forwardedFor.substr(start));
        forwardedFor = forwardedFor.substr(0, comma == std::string_view::npos ? 0 : comma);
        if (entry.empty())
            continue;
        client = entry;
        const auto address = parsed(entry);
        if (!address || !isTrusted(*address, trustedProxies))
            break;
    }
    return client;
}

/// A trusted proxy that names its client in a way that is no address, such as "unknown" or a name of its own,
/// still tells its clients apart by that text; the mark keeps it from passing for an address.
std::string unreadableClient(std::string_view entry)
{
    constexpr std::size_t longest = 64;
    std::string key = "forwarded ";
    for (const char each : entry.substr(0, longest))
        key += each > ' ' && each < 0x7F ? each : '?';
    return key;
}

/// One IPv6 network of 64 bits usually belongs to one home or one classroom, which has as many addresses in it as it
/// likes, so it counts as one caller.
std::string counted(Address address)
{
    if (!address.isIpv6)
        return written(address);
    std::fill(address.bytes.begin() + networkBytes, address.bytes.end(), 0);
    return written(address) + "/64";
}

} // namespace

std::optional<std::string> normalAddress(std::string_view text)
{
    const auto address = parsed(text);
    return address ? std::optional(written(*address)) : std::nullopt;
}

std::string callerOf(const Request& request, const std::vector<std::string>& trustedProxies)
{
    std::optional<Address> caller = parsed(request.peerAddress);
    if (!caller)
        return request.peerAddress;
    if (isTrusted(*caller, trustedProxies) && !request.forwardedFor.empty()) {
        if (const auto client = forwardedClient(request.forwardedFor, trustedProxies)) {
            const auto address = parsed(*client);
            if (!address)
                return unreadableClient(*client);
            caller = address;
        }
    }
    return counted(*caller);
}

std::string dottedIpv4(const std::array<unsigned char, 4>& bytes)
{
    std::array<char, 16> text{};
    char* end = text.data();
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (index > 0)
            *end++ = '.';
        end = std::to_chars(end, text.data() + text.size(), bytes[index]).ptr;
    }
    return {text.data(), end};
}

std::string callerAt(std::string_view peerAddress)
{
    const auto address = parsed(peerAddress);
    return address ? counted(*address) : std::string(peerAddress);
}

} // namespace backend
