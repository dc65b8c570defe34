/*
 * Parses a client's body once, in the constructor, and then hands out its members by key. The
 * typed getters look a member up through `valueOf` and check its kind with `expect`, so a wrong
 * body ends in a thrown `Refusal` and not in a library exception. The optional getters ask `has`
 * first and refuse only a value that is present but of the wrong kind.
 */
#include "backend/api/JsonBody.h"

#include "backend/api/Refusal.h"

#include <limits>

namespace backend {
namespace {

void expect(bool holds, const std::string& key, const char* kind)
{
    if (!holds)
        throw Refusal(Status::BadRequest, '"' + key + "\" must be " + kind);
}

} // namespace

JsonBody::JsonBody(std::string_view text, std::size_t maxBytes)
{
    if (text.size() > maxBytes)
        throw Refusal(Status::TooLarge, "The body is too large");
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // broken JSON and a bare `[1]` meet the same refusal.
    _object = Json::parse(text, nullptr, false);
    if (!_object.is_object())
        throw Refusal(Status::BadRequest, "A JSON object was expected");
}

bool JsonBody::has(const std::string& key) const
{
    return !valueOf(key).is_null();
}

const std::string& JsonBody::text(const std::string& key) const
{
    const Json& value = valueOf(key);
    expect(value.is_string(), key, "a text");
    // The reference points into `_object`, so it lasts no longer than this body.
    return value.get_ref<const std::string&>();
}

int JsonBody::number(const std::string& key) const
{
    const Json& value = valueOf(key);
    // The range is tested as a double, before narrowing: 4294967297 would otherwise wrap to 1. The
    // test is symmetric, so -2147483648 is refused too.
    expect(value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(), key,
           "a 32-bit whole number");
    return value.get<int>();
}

bool JsonBody::flag(const std::string& key) const
{
    const Json& value = valueOf(key);
    expect(value.is_boolean(), key, "true or false");
    return value.get<bool>();
}

std::string JsonBody::identifier(const std::string& key) const
{
    // A number 42 comes out as "42", while 1.5 goes to `number` and is refused there.
    return valueOf(key).is_number() ? std::to_string(number(key)) : text(key);
}

std::optional<std::string> JsonBody::optionalText(const std::string& key) const
{
    return has(key) ? std::optional(text(key)) : std::nullopt;
}

std::optional<int> JsonBody::optionalNumber(const std::string& key) const
{
    return has(key) ? std::optional(number(key)) : std::nullopt;
}

const Json& JsonBody::valueOf(const std::string& key) const
{
    // Static, because callers get a reference that must outlive this call.
    static const Json missing;
    const auto found = _object.find(key);
    return found == _object.end() ? missing : *found;
}

} // namespace backend
