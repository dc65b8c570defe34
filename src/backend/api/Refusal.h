#pragma once

#include "backend/api/Reply.h"

#include <stdexcept>

namespace backend {

/// Thrown to turn a call down; whatever its transaction changed is rolled back.
/// The message is logged, so it must never quote the request.
class Refusal : public std::runtime_error {
public:
    /// `code` tells apart the refusals that a log-in flow has a message for. It defaults to the status.
    Refusal(Status status, const std::string& message, std::optional<int> code = std::nullopt);
    /// A 429 that tells the caller how many seconds to wait.
    static Refusal tooSoon(const std::string& message, int retryAfterSeconds);
    /// A 503 for a call that the server has no room for now, to be tried again in a second.
    static Refusal busy(const std::string& message);

    Reply reply() const;

private:
    Status _status;
    int _code;
    std::optional<int> _retryAfterSeconds;
};

} // namespace backend
