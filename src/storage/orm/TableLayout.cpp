/*
 * Builds the SQL for one table from its column list and matches result columns to that list by
 * name. Inserts and updates both take one value per column in declared order, so the same value
 * list from a record fits either.
 */
#include "storage/orm/TableLayout.h"

#include "storage/orm/Row.h"

#include <QByteArray>

#include <algorithm>
#include <stdexcept>

namespace orm {
namespace {

void appendItem(std::string& list, const std::string& item)
{
    list += list.empty() ? item : ", " + item;
}

const char* constraintOf(Key key)
{
    switch (key) {
    case Key::Primary: return " PRIMARY KEY NOT NULL";
    case Key::AutoIncrement: return " PRIMARY KEY AUTOINCREMENT NOT NULL";
    case Key::None: break;
    }
    return "";
}

const char* insertVerb(OnConflict onConflict)
{
    switch (onConflict) {
    case OnConflict::Ignore: return "INSERT OR IGNORE INTO ";
    case OnConflict::Replace: return "INSERT OR REPLACE INTO ";
    case OnConflict::Fail: break;
    }
    return "INSERT INTO ";
}

} // namespace

TableLayout::TableLayout(const char* name, std::vector<ColumnLayout> columns)
    : _name(name), _columns(std::move(columns))
{
    for (const ColumnLayout& column : _columns) {
        appendItem(_columnList, quoted(column.name));
        // A key of 0 becomes NULL, for which SQLite picks the next number; any other key is stored
        // as given. Either form takes exactly one value.
        appendItem(_parameterList, column.key == Key::AutoIncrement ? "NULLIF(?, 0)" : "?");
    }
}

std::string TableLayout::createSql() const
{
    std::string definitions;
    for (const ColumnLayout& column : _columns)
        appendItem(definitions, quoted(column.name) + ' ' + column.type + constraintOf(column.key));
    // A table that already exists is left as it is, even when its columns differ.
    return "CREATE TABLE IF NOT EXISTS " + quoted(_name) + " (" + definitions + ')';
}

std::string TableLayout::insertSql(OnConflict onConflict) const
{
    return insertVerb(onConflict) + std::string(_name) + " (" + _columnList + ") VALUES (" + _parameterList + ')';
}

std::string TableLayout::updateSql() const
{
    std::string assignments;
    std::string condition;
    int parameter = 0;
    // Numbered parameters keep each column's position although keys move to the condition. With a
    // key id followed by name, this gives SET name=?2 WHERE id=?1, while the values are still
    // bound as id, name.
    for (const ColumnLayout& column : _columns)
        appendItem(column.key == Key::None ? assignments : condition,
                   quoted(column.name) + "=?" + std::to_string(++parameter));
    if (condition.empty())
        throw std::logic_error(std::string(_name) + " has no key to update a row by");
    return "UPDATE " + std::string(_name) + " SET " + assignments + " WHERE " + condition;
}

// Answers, for each result column, the index of the table column it fills. For a table of id and
// name, a result of name, total yields 1, NoColumn.
std::vector<int> TableLayout::match(const Row& row) const
{
    std::vector<int> positions;
    positions.reserve(row.size());
    for (int i = 0; i < row.size(); ++i) {
        const auto hasName = [name = row.name(i)](const ColumnLayout& column) {
            // Ignores case, as SQLite does for column names.
            return qstricmp(column.name, name) == 0;
        };
        // Nearly every query selects the columns in the table's own order.
        if (i < std::ssize(_columns) && hasName(_columns[i])) {
            positions.push_back(i);
            continue;
        }
        const auto found = std::ranges::find_if(_columns, hasName);
        // Table::read skips a NoColumn entry, so a query may select more than the record holds.
        positions.push_back(found == _columns.end() ? NoColumn : static_cast<int>(found - _columns.begin()));
    }
    return positions;
}

} // namespace orm
