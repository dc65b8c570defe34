#pragma once

#include "content/tables/Problems.h"

#include <QHash>

namespace content {

/// One line of a source table. Its readers report a bad cell themselves and still return a value,
/// so that checking goes on.
class Row {
public:
    Row(Location where, QHash<QString, QString> cells, Problems& problems);

    const Location& where() const { return _where; }
    void refuse(const QString& message) const;

    /// The cell as written, possibly empty.
    QString cell(const QString& column) const { return _cells.value(column); }
    /// A cell that is not empty, not longer than `maxLength` and has no stray blanks.
    QString text(const QString& column, int maxLength) const;
    /// A `text` in the script of its column's language: Cyrillic for "ru" and "..._ru", else Latin.
    QString phrase(const QString& column, int maxLength) const;
    /// A `phrase` without braces.
    QString plainPhrase(const QString& column, int maxLength) const;
    /// A `phrase` with exactly one {marked} part.
    QString markedPhrase(const QString& column, int maxLength) const;
    /// A whole number from `min` to `max`.
    int number(const QString& column, int min, int max) const;

private:
    Location _where;
    QHash<QString, QString> _cells;
    Problems* _problems;
};

/// Refuses a value that an earlier row has already used.
class UniqueValues {
public:
    void add(const QString& value, const Row& row, const QString& what);
    bool contains(const QString& value) const { return _firstUse.contains(value); }

private:
    QHash<QString, Location> _firstUse;
};

} // namespace content
