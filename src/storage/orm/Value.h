#pragma once

#include "engine/core/DateTime.h"

#include <QString>

#include <type_traits>
#include <variant>
#include <vector>

namespace orm {

/// What SQLite stores in a cell or takes as a bound parameter.
using Value = std::variant<std::monostate, qint64, double, QString>;

/// Booleans and enumerations are stored as their numbers.
template <class T>
concept StoredAsInteger = std::is_integral_v<T> || std::is_enum_v<T>;

template <StoredAsInteger T>
Value toValue(T value)
{
    return static_cast<qint64>(value);
}

inline Value toValue(double value)
{
    return value;
}

inline Value toValue(const QString& value)
{
    return value;
}

inline Value toValue(const char* value)
{
    return QString::fromUtf8(value);
}

inline Value toValue(const DateTime& value)
{
    return static_cast<qint64>(value.ticks());
}

/// A list is bound as one JSON array and read with `IN (SELECT value FROM json_each(?))`, so that a single prepared
/// statement serves lists of every length.
Value toValue(const std::vector<QString>& values);
Value toValue(const std::vector<int>& values);

/// Quotes a table, column or index name so that it can stand in a statement whatever it contains.
std::string quoted(const QString& identifier);

} // namespace orm
