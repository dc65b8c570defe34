/*
 * Reads JSON values strictly, throwing on an unsuitable kind instead of substituting a default.
 * The integer readers build on each other, with `toInt64` doing the rounding and `toInt` adding
 * the 32-bit limit.
 */
#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace JsonValue {

const nlohmann::ordered_json* find(const nlohmann::ordered_json& dictionary, const std::string& key)
{
    if (!dictionary.is_object())
        throw std::invalid_argument("a JSON object was expected");
    const auto entry = dictionary.find(key);
    // The pointer leads into the dictionary and is valid only while that lives unchanged. An entry
    // holding JSON null still gives a non-null pointer.
    return entry == dictionary.end() ? nullptr : &*entry;
}

qint64 toInt64(const nlohmann::ordered_json& value)
{
    constexpr double LargestExactInteger = 9'007'199'254'740'992.0;
    if (!value.is_number())
        throw std::invalid_argument("a number was expected");
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double number = std::nearbyint(value.get<double>());
    // The negated comparison also rejects NaN, for which every ordered comparison is false.
    if (!(std::abs(number) <= LargestExactInteger))
        throw std::out_of_range("a number is too large");
    return static_cast<qint64>(number);
}

int toInt(const nlohmann::ordered_json& value)
{
    const qint64 number = toInt64(value);
    if (!std::in_range<int>(number))
        throw std::out_of_range("a number does not fit into 32 bits");
    return static_cast<int>(number);
}

QString toString(const nlohmann::ordered_json& value)
{
    return value.is_null() ? QString() : QString::fromStdString(value.get<std::string>());
}

QString textForm(const nlohmann::ordered_json& value)
{
    return value.is_string() ? toString(value) : QString::fromStdString(value.dump());
}

int parseInt(const nlohmann::ordered_json& value)
{
    // JSON writes 3.0 as "3.0", which `QString::toInt` refuses, so whole floats take their own
    // path. 2.5 falls through and throws.
    const bool isWholeFloat = value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>();
    if (isWholeFloat)
        return toInt(value);
    bool isWholeNumber = false;
    const int number = textForm(value).toInt(&isWholeNumber);
    if (!isWholeNumber)
        throw std::invalid_argument("a whole number was expected");
    return number;
}

} // namespace JsonValue
