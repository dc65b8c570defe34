#include "backend/api/Caller.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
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

std::optional<Address> parsed(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('[') && text.ends_with(']'))
        text = text.substr(1, text.size() - 2);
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
    std::array<char, INET6_ADDRSTRLEN> text{};
    ::inet_ntop(address.isIpv6 ? AF_INET6 : AF_INET, address.bytes.data(), text.data(), text.size());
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
/// the last address that is not a trusted proxy is the first that no proxy of ours vouches for.
std::optional<Address> forwardedClient(std::string_view forwardedFor, const std::vector<std::string>& trustedProxies)
{
    std::optional<Address> client;
    while (!forwardedFor.empty()) {
        const std::size_t comma = forwardedFor.rfind(',');
        const std::size_t start = comma == std::string_view::npos ? 0 : comma + 1;
        client = parsed(forwardedFor.substr(start));
        if (!client || !isTrusted(*client, trustedProxies))
            break;
        forwardedFor = forwardedFor.substr(0, comma == std::string_view::npos ? 0 : comma);
    }
    return client;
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
        if (const auto client = forwardedClient(request.forwardedFor, trustedProxies))
            caller = client;
    }
    return counted(*caller);
}

std::string callerAt(std::string_view peerAddress)
{
    const auto address = parsed(peerAddress);
    return address ? counted(*address) : std::string(peerAddress);
}

} // namespace backend
