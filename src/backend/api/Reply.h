#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace backend {

using Json = nlohmann::json;

enum class Status {
    Ok = 200,
    Created = 201,
    NoContent = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    ServerFault = 500,
    Unavailable = 503,
    InsufficientStorage = 507,
};

/// A message for the push sockets of one user.
struct Push {
    int userId = 0;
    std::string message;
};

/// The answer to a call, and what to push once the call's changes are committed.
struct Reply {
    static Reply json(const Json& value, Status status = Status::Ok);
    static Reply file(std::string bytes);
    /// Success with nothing to tell.
    static Reply done();
    static Reply noContent();

    Status status = Status::Ok;
    std::string body;
    const char* contentType = "application/json";
    std::optional<Push> push;
    /// Sent as "Retry-After" when set: how many seconds a refused caller should wait.
    std::optional<int> retryAfterSeconds;
};

/// JSON text with everything outside ASCII escaped.
std::string asciiJson(const Json& value);

} // namespace backend
