/*
 * Checks the cells of one table line and notes what is wrong with them. The phrase readers are
 * layered: a marked or plain phrase first goes through the script check, and that one through the
 * checks for emptiness, length and blanks, so a single bad cell can be reported more than once.
 * UniqueValues covers the rule that spans rows and reports through the row that repeats a value.
 */
#include "content/tables/Row.h"

#include <QRegularExpression>

namespace content {

// Only the address of `problems` is kept, so it must outlive the row and its copies.
Row::Row(Location where, QHash<QString, QString> cells, Problems& problems)
    : _where(std::move(where)), _cells(std::move(cells)), _problems(&problems)
{
}

void Row::refuse(const QString& message) const
{
    _problems->add(_where, message);
}

// Reports at most one fault of the cell, the first that applies, and returns the value unchanged.
QString Row::text(const QString& column, int maxLength) const
{
    const QString value = cell(column);
    if (value.isEmpty())
        refuse(column + " is empty");
    else if (value.size() > maxLength)
        refuse(QString("%1 is longer than %2 characters").arg(column).arg(maxLength));
    else if (value != value.trimmed() || value.contains("  "))
        refuse(column + " has a stray blank");
    return value;
}

QString Row::phrase(const QString& column, int maxLength) const
{
    static const QRegularExpression cyrillic(R"(\p{Cyrillic})");
    // Look-alike letters of the other script would hide a word from the search.
    static const QRegularExpression mixedScripts(R"(\p{Cyrillic}\p{Latin}|\p{Latin}\p{Cyrillic})");

    const QString value = text(column, maxLength);
    const bool russian = column == "ru" || column.endsWith("_ru");
    // An empty cell was already reported by `text`. One Cyrillic letter is enough for a Russian
    // column and too much for another: "слово TV" passes as Russian.
    if (!value.isEmpty() && (value.contains(cyrillic) != russian || value.contains(mixedScripts)))
        refuse(column + (russian ? " must be in Cyrillic letters" : " must be in Latin letters"));
    return value;
}

QString Row::plainPhrase(const QString& column, int maxLength) const
{
    const QString value = phrase(column, maxLength);
    if (value.contains('{') || value.contains('}'))
        refuse(column + " must have no braces");
    return value;
}

QString Row::markedPhrase(const QString& column, int maxLength) const
{
    // "look {forward to} it" passes, while "{ up}", "{a} {b}" and an unmarked text do not.
    static const QRegularExpression oneMark(R"(^[^{}]*\{[^{} ]+( [^{} ]+)*\}[^{}]*$)");

    const QString value = phrase(column, maxLength);
    if (!value.isEmpty() && !value.contains(oneMark))
        refuse(column + " must have exactly one {marked} word or phrase");
    return value;
}

int Row::number(const QString& column, int min, int max) const
{
    bool isNumber = false;
    const int value = cell(column).toInt(&isNumber);
    if (isNumber && value >= min && value <= max)
        return value;
    refuse(QString("%1 must be a whole number from %2 to %3").arg(column).arg(min).arg(max));
    // The lower bound stands in for a bad cell, so callers get a value from their own range.
    return min;
}

void UniqueValues::add(const QString& value, const Row& row, const QString& what)
{
    if (value.isEmpty())
        return;
    // The first place stays on record, so a third use also points to the first, not to the second.
    if (const auto first = _firstUse.constFind(value); first != _firstUse.constEnd())
        row.refuse(QString("%1 \"%2\" is already used at %3").arg(what, value, first->toString()));
    else
        _firstUse.insert(value, row.where());
}

} // namespace content
