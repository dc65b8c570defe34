#pragma once

#include "backend/api/Request.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// A numeric IPv4 or IPv6 address in one written form, or nothing when `text` is not one. An IPv4 address that is
/// written as IPv6 becomes plain IPv4.
std::optional<std::string> normalAddress(std::string_view text);

/// Who made the call, as the throttles count callers: the peer, or, when the peer is one of `trustedProxies`, the
/// client that its "X-Forwarded-For" names. An IPv6 caller stands for its /64 network, which one host can fill.
std::string callerOf(const Request& request, const std::vector<std::string>& trustedProxies);
/// An IPv4 address in dotted form. The C library writes it with its printf, and every call has its address written.
std::string dottedIpv4(const std::array<unsigned char, 4>& bytes);
/// The caller that a connection from `peerAddress` counts as, before any proxy is heard.
std::string callerAt(std::string_view peerAddress);

} // namespace backend
