#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

/// JSON as it travels to and from the server and other players. Usable from any thread.
namespace WireJson {

using Json = nlohmann::ordered_json;

/// A discarded value, which is of no kind, when the text is not JSON or is nested absurdly deep.
Json parse(const QString& text);
/// Throws unless the text is a JSON object.
Json parseObject(const QString& text);

/// Without white space; letters outside ASCII stay as they are.
QString write(const Json& value);
/// The same with every character outside printable ASCII escaped.
QString writeAscii(const Json& value);

/// A number or a numeric text. Throws for anything else.
int integer(const Json& value);

// For records whose unreadable members keep their defaults: these never throw, whatever `object` is.
const Json& memberOrNull(const Json& object, const char* key);
int integerOrZero(const Json& object, const char* key);
QString textOrEmpty(const Json& object, const char* key);

} // namespace WireJson
