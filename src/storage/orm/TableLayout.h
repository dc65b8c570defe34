#pragma once

#include <string>
#include <vector>

namespace orm {

class Row;

enum class Key {
    None,
    Primary,
    /// An integer key that SQLite chooses when a record is inserted with 0 in it.
    AutoIncrement,
};

/// What an insert does when a row with the same key exists.
enum class OnConflict { Fail, Ignore, Replace };

/// One column as the schema declares it.
struct ColumnLayout {
    const char* name;
    std::string type;
    Key key;
};

/// The name and columns of a table, and the statements that follow from them.
class TableLayout {
public:
    static constexpr int NoColumn = -1;

    TableLayout(const char* name, std::vector<ColumnLayout> columns);

    const char* name() const { return _name; }
    const std::vector<ColumnLayout>& columns() const { return _columns; }
    /// The quoted column names, separated by commas.
    const std::string& columnList() const { return _columnList; }

    std::string createSql() const;
    /// Both statements take one parameter per column, in the order of the columns.
    std::string insertSql(OnConflict onConflict) const;
    std::string updateSql() const;

    /// For each column of a result, the position of the table's column of that name, or `NoColumn`.
    std::vector<int> match(const Row& row) const;

private:
    const char* _name;
    std::vector<ColumnLayout> _columns;
    std::string _columnList;
    std::string _parameterList;
};

} // namespace orm
