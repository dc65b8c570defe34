#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// A call as it arrived. The views live as long as it is being answered.
struct Request {
    std::string method;
    /// Path and query, exactly as the client wrote them.
    std::string target;
    std::string host;
    std::string accessRnd;
    std::string accessHash;
    std::string dataHash;
    /// The numeric address of the peer that sent the call, as the connection saw it.
    std::string peerAddress;
    /// The "X-Forwarded-For" header as it came; trusted only from an address in `ServerOptions::trustedProxies`.
    std::string forwardedFor;
    /// Who made the call, as the throttles count callers; the router fills it in from the two above.
    std::string caller;
    std::string_view body;
    /// Query parameters, form fields and uploaded files.
    std::map<std::string_view, std::string_view> fields;

    /// What stood in the path for each "{n}" of the route, and for its "{code}".
    std::vector<int> numbers;
    std::string code;

    /// Takes room in the caller's memory budgets for a reply of `bytes` that is about to be built, beside what the
    /// call holds; false when they have none. A call that builds a reply from many stored rows asks first.
    std::function<bool(std::size_t bytes)> roomForReply;

    /// Empty when the field is missing.
    std::string_view field(std::string_view name) const
    {
        const auto found = fields.find(name);
        return found == fields.end() ? "" : found->second;
    }
};

} // namespace backend
