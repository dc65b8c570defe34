/*
 * Fetches cells from the statement's current row through SQLiteCpp, leaving type conversion to
 * SQLite.
 */
#include "storage/orm/Row.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

namespace orm {

int Row::size() const
{
    return _statement.getColumnCount();
}

const char* Row::name(int column) const
{
    return _statement.getColumnName(column);
}

qint64 Row::integer(int column) const
{
    return _statement.getColumn(column).getInt64();
}

double Row::real(int column) const
{
    return _statement.getColumn(column).getDouble();
}

QString Row::text(int column) const
{
    const SQLite::Column cell = _statement.getColumn(column);
    // Text comes before its size: fetching it may convert the cell to UTF-8, and the bytes counted
    // must be of that form.
    const char* utf8 = cell.getText();
    return QString::fromUtf8(utf8, cell.getBytes());
}

} // namespace orm
