/*
 * Turns a tab-separated file into rows of named cells and lists the tables of a folder. The first
 * line that is neither blank nor a comment must be the header; only lines after it become rows.
 * Faults within a line are reported while reading goes on, but a wrong header ends it with no
 * rows.
 */
#include "content/tables/Table.h"

#include <QDir>
#include <QFile>

namespace content {

namespace {

Row makeRow(const Location& where, const QString& line, const QStringList& columns, Problems& problems)
{
    // Decoding has put this character in place of broken bytes, so it is their only trace here.
    if (line.contains(QChar::ReplacementCharacter))
        problems.add(where, "the line is not valid UTF-8");

    const QStringList values = line.split('\t');
    if (values.size() > columns.size())
        problems.add(where, QString("%1 cells, but only %2 columns").arg(values.size()).arg(columns.size()));

    QHash<QString, QString> cells;
    // A missing cell at the end yields an empty string, and cells beyond the last column are
    // dropped.
    for (qsizetype i = 0; i < columns.size(); ++i)
        cells.insert(columns[i], values.value(i));
    return {where, std::move(cells), problems};
}

} // namespace

std::vector<Row> readTable(const QString& path, const QStringList& columns, Problems& problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problems.add({path}, "cannot be read: " + file.errorString());
        return {};
    }

    std::vector<Row> rows;
    bool headerSeen = false;
    // Starts at 0 because the loop counts a line before looking at it, skipped ones included.
    Location where{path, 0};
    // One normal form, so that texts which look the same compare equal.
    const QString text = QString::fromUtf8(file.readAll()).normalized(QString::NormalizationForm_C);
    for (const QString& line : text.split('\n')) {
        ++where.line;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (headerSeen)
            rows.push_back(makeRow(where, line, columns, problems));
        else if (line.split('\t') == columns)
            headerSeen = true;
        else
            break;
    }
    // After the break `where` still names the line that was refused as a header.
    if (!headerSeen)
        problems.add(where, "expected the tab-separated header: " + columns.join(' '));
    return rows;
}

QStringList tablesIn(const QString& folder)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.tsv"}, QDir::Files, QDir::Name))
        paths << file.filePath();
    return paths;
}

} // namespace content
