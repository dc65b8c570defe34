/*
 * Gives typed access to the row a statement stands on, converting each cell only when asked. It
 * holds no data of its own, so what it reads changes as the statement steps on.
 */
#pragma once

#include "storage/orm/Value.h"

namespace SQLite {
class Statement;
}

namespace orm {

/// The result row on which a statement currently stands. NULL reads as the zero value of any type.
class Row {
public:
    explicit Row(const SQLite::Statement& statement) : _statement(statement) {}

    int size() const;
    const char* name(int column) const;

    template <class T>
    T get(int column) const
    {
        // Whole numbers are read as 64 bits and then cast, so one too large for a narrower T, or
        // for an enum's int, is cut without an error.
        if constexpr (std::is_same_v<T, bool>)
            return integer(column) != 0;
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(get<int>(column));
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(integer(column));
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(real(column));
        else if constexpr (std::is_same_v<T, DateTime>)
            return DateTime::fromTicks(integer(column));
        else
            return text(column);
    }

private:
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;

    // Must outlive this row.
    const SQLite::Statement& _statement;
};

} // namespace orm
