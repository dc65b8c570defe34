/*
 * Carries a failed call's status, code and message as an exception and turns them into a JSON
 * reply.
 */
#include "backend/api/Refusal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend {

Refusal::Refusal(Status status, const std::string& message, std::optional<int> code)
    : std::runtime_error(message), _status(status), _code(code.value_or(static_cast<int>(status)))
{
}

Refusal Refusal::tooSoon(const std::string& message, int retryAfterSeconds)
{
    Refusal refusal(Status::TooManyRequests, message);
    // Zero or a negative wait becomes 1, so the caller is never told to retry at once.
    refusal._retryAfterSeconds = std::max(1, retryAfterSeconds);
    return refusal;
}

Refusal Refusal::busy(const std::string& message)
{
    Refusal refusal(Status::Unavailable, message);
    refusal._retryAfterSeconds = 1;
    return refusal;
}

Reply Refusal::reply() const
{
    // 500, 503 and 507 read as "Server fault"; 429 and the other 4xx as "Refused".
    const char* kind = static_cast<int>(_status) >= static_cast<int>(Status::ServerFault) ? "Server fault" : "Refused";
    Reply reply = Reply::json({{"status", _status}, {"code", _code}, {"error", kind}, {"message", what()}}, _status);
    reply.retryAfterSeconds = _retryAfterSeconds;
    return reply;
}

} // namespace backend
