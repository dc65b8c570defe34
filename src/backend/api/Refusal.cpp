#include "backend/api/Refusal.h"

#include <nlohmann/json.hpp>

namespace backend {

Refusal::Refusal(Status status, const std::string& message, std::optional<int> code)
    : std::runtime_error(message), _status(status), _code(code.value_or(static_cast<int>(status)))
{
}

Reply Refusal::reply() const
{
    const char* kind = _status == Status::ServerFault ? "Server fault" : "Refused";
    return Reply::json({{"status", _status}, {"code", _code}, {"error", kind}, {"message", what()}}, _status);
}

} // namespace backend
