/*
 * Reads and writes JSON text and picks values out of loosely typed records. Malformed input
 * surfaces in two ways: parse() and the "OrZero" and "OrEmpty" readers swallow it, while
 * parseObject() and integer() throw. The lenient readers all fetch their member through
 * memberOrNull().
 */
#include "server/http/WireJson.h"

#include "engine/core/Error.h"
#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

namespace WireJson {

Json parse(const QString& text)
{
    // Copying and writing a value recurse, so a peer must not choose the depth.
    constexpr int deepestNesting = 32;
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        // Throwing abandons the parse at once, and the catch below turns it into a discarded
        // value. Returning false would merely drop this one value and go on reading.
        if (depth > deepestNesting)
            throw Error("The JSON is nested too deep");
        return true;
    };
    try {
        return Json::parse(text.toStdString(), limitDepth);
    } catch (const std::exception&) {
        return Json::value_t::discarded;
    }
}

Json parseObject(const QString& text)
{
    Json value = parse(text);
    if (!value.is_object())
        throw Error("The text is not a JSON object");
    return value;
}

QString write(const Json& value)
{
    // Invalid UTF-8 is written as the replacement character; the default handler would throw.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString writeAscii(const Json& value)
{
    return QString::fromStdString(value.dump(-1, ' ', true, Json::error_handler_t::replace));
}

int integer(const Json& value)
{
    return value.is_string() ? JsonValue::parseInt(value) : JsonValue::toInt(value);
}

const Json& memberOrNull(const Json& object, const char* key)
{
    // Static because a reference to it is returned. contains() is false for anything but an
    // object, so at() is not reached on other kinds.
    static const Json null;
    return object.contains(key) ? object.at(key) : null;
}

int integerOrZero(const Json& object, const char* key)
{
    const Json& value = memberOrNull(object, key);
    try {
        return value.is_null() ? 0 : integer(value);
    } catch (const std::exception&) {
        return 0;
    }
}

QString textOrEmpty(const Json& object, const char* key)
{
    const Json& value = memberOrNull(object, key);
    return value.is_null() || value.is_structured() ? QString() : JsonValue::textForm(value);
}

} // namespace WireJson
