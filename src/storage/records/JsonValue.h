#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

/// Conversions of the values in a record's dictionary form. Each throws a `std::exception` for a value of another kind.
namespace JsonValue {

/// The entry of an object, or null when it has none.
const nlohmann::ordered_json* find(const nlohmann::ordered_json& dictionary, const std::string& key);

/// A number, rounded to a whole one.
qint64 toInt64(const nlohmann::ordered_json& value);
/// The same for a number that must fit into 32 bits.
int toInt(const nlohmann::ordered_json& value);
/// Text; null reads as empty.
QString toString(const nlohmann::ordered_json& value);
/// Text as it is, and any other value as JSON writes it.
QString textForm(const nlohmann::ordered_json& value);
/// A whole number, given as a number or as text.
int parseInt(const nlohmann::ordered_json& value);

} // namespace JsonValue
