#pragma once

#include "storage/orm/Row.h"
#include "storage/orm/TableFwd.h"
#include "storage/orm/TableLayout.h"

#include <functional>
#include <initializer_list>

namespace orm {

/// The size a text column is declared with. SQLite does not enforce it.
struct MaxLength {
    int characters = 0;
};

/// Ties one column to one field of a record.
template <class Record>
struct Column {
    template <class Field, class Owner>
    Column(const char* name, Field Owner::* field, Key key = Key::None, MaxLength length = {})
        : layout{name, declaredType<Field>(length), key},
          get([field](const Record& record) { return toValue(record.*field); }),
          set([field](Record& record, const Row& row, int column) { record.*field = row.get<Field>(column); })
    {
    }

    Column(const char* name, QString Record::* field, MaxLength length) : Column(name, field, Key::None, length) {}

    ColumnLayout layout;
    std::function<Value(const Record&)> get;
    std::function<void(Record&, const Row&, int)> set;

private:
    template <class Field>
    static std::string declaredType(MaxLength length)
    {
        if constexpr (StoredAsInteger<Field>)
            return "integer";
        else if constexpr (std::is_floating_point_v<Field>)
            return "float";
        else if constexpr (std::is_same_v<Field, DateTime>)
            return "bigint";
        else
            return length.characters > 0 ? "varchar(" + std::to_string(length.characters) + ')' : "varchar";
    }
};

/// How a record type maps to its table. A record hands its own out from `static const Table<Record>& table()`;
/// queries, inserts, migrations and the content builder all work from that one declaration.
template <class Record>
class Table : public TableLayout {
public:
    Table(const char* name, std::initializer_list<Column<Record>> columns)
        : TableLayout(name, layoutsOf(columns)), _fields(columns)
    {
    }

    /// The record's fields in the order of the columns.
    std::vector<Value> values(const Record& record) const
    {
        std::vector<Value> result;
        result.reserve(_fields.size());
        for (const Column<Record>& field : _fields)
            result.push_back(field.get(record));
        return result;
    }

    /// Fills a new record from a row, given what `match` answered for the row's statement.
    Record read(const Row& row, const std::vector<int>& positions) const
    {
        Record record;
        for (int column = 0; column < std::ssize(positions); ++column) {
            if (positions[column] != NoColumn)
                _fields[positions[column]].set(record, row, column);
        }
        return record;
    }

private:
    static std::vector<ColumnLayout> layoutsOf(std::initializer_list<Column<Record>> columns)
    {
        std::vector<ColumnLayout> layouts;
        for (const Column<Record>& column : columns)
            layouts.push_back(column.layout);
        return layouts;
    }

    std::vector<Column<Record>> _fields;
};

/// Turns the rows of one statement into records, matching columns by name, or into the values of its first column.
template <class T>
class RowReader {
public:
    T operator()(const Row& row)
    {
        if constexpr (requires { T::table(); }) {
            if (_positions.empty())
                _positions = T::table().match(row);
            return T::table().read(row, _positions);
        } else {
            return row.get<T>(0);
        }
    }

private:
    std::vector<int> _positions;
};

} // namespace orm
