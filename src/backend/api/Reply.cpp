/*
 * Builds the usual kinds of reply, with JSON bodies written by `asciiJson`.
 */
#include "backend/api/Reply.h"

#include <nlohmann/json.hpp>

namespace backend {

Reply Reply::json(const Json& value, Status status)
{
    Reply reply;
    reply.status = status;
    reply.body = asciiJson(value);
    return reply;
}

Reply Reply::file(std::string bytes)
{
    Reply reply;
    reply.body = std::move(bytes);
    reply.contentType = "application/octet-stream";
    return reply;
}

Reply Reply::done()
{
    return json({{"status", Status::Ok}});
}

Reply Reply::noContent()
{
    Reply reply;
    reply.status = Status::NoContent;
    return reply;
}

std::string asciiJson(const Json& value)
{
    // -1 keeps the text on one line, `true` escapes what is not ASCII, and `replace` substitutes
    // invalid UTF-8, where the default handler would throw.
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

} // namespace backend
