/*
 * Repairs a progress file in one of two ways. Where tables lack columns, addMissingColumns renames
 * or rebuilds them in place and notes which columns are new, and fillLostColumns can then take
 * values for these from the shipped file. Where pages are damaged, salvage makes the tables again
 * in a new file and copies them one by one through TableSalvage, which goes row by row once a
 * plain copy fails. During the copy, an error that means an unreadable file is worked around, and
 * any other goes to the caller. Both ways yield the names of the tables affected, and
 * fillFromShipped fills those that ended up empty.
 */
#include "storage/ProgressRepair.h"

#include "engine/core/Log.h"
#include "storage/DatabaseFiles.h"
#include "storage/ProgressSchema.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace ProgressRepair {
namespace {

// The name under which salvage attaches the unreadable file, so that one connection can copy from
// it into main.
constexpr auto DamagedSchema = "damaged";

// SQLite matches column names without regard to case, so a name that differs only in case counts
// as present.
bool lacks(const std::vector<QString>& columns, const char* name)
{
    return std::ranges::none_of(columns,
                                [&](const QString& column) { return column.compare(name, Qt::CaseInsensitive) == 0; });
}

// The first column with a key of any kind, or SQLite's own row id when the record declares none.
// fillLostColumns matches rows by it.
const char* keyOf(const orm::TableLayout& table)
{
    const auto key = std::ranges::find_if(table.columns(),
                                          [](const orm::ColumnLayout& column) { return column.key != orm::Key::None; });
    return key == table.columns().end() ? "rowid" : key->name;
}

/// Renames the columns that stand, under an unknown name, where the record has one that the table lacks. Yields whether
/// the table still lacks a column.
bool renameStrayColumns(orm::Connection& conn, const orm::TableLayout& table)
{
    // Read once: a rename leaves a column in its position, so the list still serves for the
    // positions to come.
    const std::vector<QString> present = conn.columnNames(table.name());
    bool stillLacking = false;
    for (size_t position = 0; position < table.columns().size(); ++position) {
        const char* wanted = table.columns()[position].name;
        if (!lacks(present, wanted))
            continue;
        // With id, title, count wanted and id, caption, count present, caption becomes title and
        // keeps its values. With only id and count present, position 1 holds count, which the
        // record knows, so title stays lacking.
        const bool stray =
            position < present.size() &&
            std::ranges::none_of(
                table.columns(),
                [&](const auto& column) { return present[position].compare(column.name, Qt::CaseInsensitive) == 0; });
        if (stray) {
            conn.executeScript("ALTER TABLE " + orm::quoted(table.name()) + " RENAME COLUMN " +
                               orm::quoted(present[position]) + " TO " + orm::quoted(QString(wanted)));
        } else {
            stillLacking = true;
        }
    }
    return stillLacking;
}

/// Rows whose key is lost cannot be told apart, nor told whose they are; the table starts empty instead.
template <class Record>
void rebuildWithColumns(orm::Connection& conn)
{
    const std::vector<QString> present = conn.columnNames(Record::table().name());
    // Only a lost primary key empties the table. With any other column lost, rebuild keeps the
    // rows and gives the column its default.
    const bool keyLost = std::ranges::any_of(Record::table().columns(), [&](const orm::ColumnLayout& column) {
        return column.key == orm::Key::Primary && lacks(present, column.name);
    });
    if (!keyLost) {
        ProgressSchema::rebuild<Record>(conn);
        return;
    }
    conn.transaction([&] {
        conn.executeScript("DROP TABLE " + orm::quoted(Record::table().name()));
        conn.createTable<Record>();
    });
}

/// A full disk, say, is no damage of the file read, and ends the salvage.
void throwUnlessDamage(const std::exception& error)
{
    // The bare throw passes on the exception being handled, so this may be called only from within
    // a catch block; elsewhere it would end the program.
    if (!orm::meansUnreadableFile(error))
        throw;
}

/// A damaged page throws when a statement reaches it; a whole table is read by its row ids around such pages.
class TableSalvage {
public:
    // The source text ends in a space so that a WHERE or LIMIT can follow. NOT INDEXED has the
    // table itself read, since an index could supply row ids whose own pages are damaged. OR
    // IGNORE passes over a row whose key is already there instead of stopping the copy.
    TableSalvage(orm::Connection& conn, const char* schema, const QString& table, const std::string& columns)
        : _conn(conn),
          _from(" FROM " + std::string(schema) + '.' + orm::quoted(table) + " NOT INDEXED "),
          _insert("INSERT OR IGNORE INTO main." + orm::quoted(table) + (columns == "*" ? "" : " (" + columns + ')') +
                  " SELECT " + columns + _from)
    {
    }

    /// Yields whether every row was copied.
    bool copyAll()
    {
        try {
            _conn.execute(_insert);
            return true;
        } catch (const std::exception& error) {
            throwUnlessDamage(error);
            Log::warning("ProgressRepair | {0} is read row by row | {1}", QString::fromStdString(_from), error);
        }
        try {
            return copyRowByRow();
        } catch (const std::exception& error) {
            throwUnlessDamage(error);
            // A table without row ids has no way around a damaged page.
            Log::error("ProgressRepair | {0} cannot be read row by row | {1}", QString::fromStdString(_from), error);
            return false;
        }
    }

private:
    // Row ids are signed 64-bit numbers and may be negative, so the walk starts at the lowest
    // possible one.
    static constexpr qint64 FirstId = std::numeric_limits<qint64>::min();
    static constexpr qint64 LastId = std::numeric_limits<qint64>::max();

    bool copyRowByRow()
    {
        // Fails at once for a table without row ids, before any damage is reached.
        _conn.scalar<qint64>("SELECT rowid" + _from + "LIMIT 0");
        bool whole = true;
        std::optional<qint64> from = FirstId;
        // Each round finds the next row id at or after `from`, copies that row and goes on one
        // past it. Gaps cost nothing: with rows 1, 2 and 900, the search from 3 yields 900.
        while (from) {
            std::optional<qint64> id;
            try {
                id = nextId(*from);
            } catch (const std::exception& error) {
                throwUnlessDamage(error);
                whole = false;
                // The search itself met damage, so ids are skipped up to one from which it
                // succeeds; if there is none, the walk ends.
                from = firstReadableAfter(*from);
                continue;
            }
            if (!id)
                break;
            try {
                _conn.execute(_insert + "WHERE rowid=?", *id);
            } catch (const std::exception& error) {
                throwUnlessDamage(error);
                // The id was found but the row could not be read in full, so this one row is given
                // up and the walk goes on behind it.
                whole = false;
            }
            // One past the highest id would overflow.
            from = *id == LastId ? std::nullopt : std::optional(*id + 1);
        }
        return whole;
    }

    std::optional<qint64> nextId(qint64 from)
    {
        return _conn.first<qint64>("SELECT rowid" + _from + "WHERE rowid>=? ORDER BY rowid LIMIT 1", from);
    }

    // True also when no row follows: what counts is that the search meets no damage. The walk then
    // ends at its next search.
    bool reads(qint64 from)
    {
        try {
            nextId(from);
            return true;
        } catch (const std::exception& error) {
            throwUnlessDamage(error);
            return false;
        }
    }

    /// Steps past a damaged page in growing strides, then halves the last stride back, so that as few rows as
    /// possible are passed over. Empty when nothing after it can be read.
    std::optional<qint64> firstReadableAfter(qint64 damaged)
    {
        // Throughout, a search from `bad` fails and one from `good` succeeds.
        qint64 bad = damaged;
        std::optional<qint64> good;
        // With damage from 100 to 109, the strides 1, 2 and 4 fail at 101, 103 and 107, and 8
        // reaches 115. The cap at LastId keeps both the doubling and the difference of `good` and
        // `bad` from overflowing.
        for (qint64 stride = 1; !good; stride = stride > LastId / 2 ? LastId : stride * 2) {
            // Written as a subtraction because bad + stride could overflow.
            if (bad > LastId - stride)
                return std::nullopt;
            if (reads(bad + stride))
                good = bad + stride;
            else
                bad += stride;
        }
        // Between 107 and 115 this tries 111 (reads), 109 (fails) and 110 (reads), and stops at
        // 110, the neighbour of a failing id.
        while (*good - bad > 1) {
            const qint64 middle = bad + (*good - bad) / 2;
            (reads(middle) ? *good : bad) = middle;
        }
        return good;
    }

    orm::Connection& _conn;
    // Must stay declared before _insert, which is built from it: members are initialised in order
    // of declaration.
    const std::string _from;
    const std::string _insert;
};

/// Runs the damaged file's statement that made a table or an index; yields whether it could be run.
bool remake(orm::Connection& fresh, const QString& name, const QString& statement)
{
    try {
        fresh.executeScript(statement.toStdString());
        return true;
    } catch (const std::exception& error) {
        // A damaged statement costs only this table or index; any other error ends the salvage.
        throwUnlessDamage(error);
        Log::error("ProgressRepair | {0} cannot be made again | {1}", name, error);
        return false;
    }
}

} // namespace

Losses addMissingColumns(orm::Connection& conn, LostColumns& columns)
{
    Losses changed;
    ProgressSchema::forEachRecord([&]<class Record>() {
        const orm::TableLayout& table = Record::table();
        const std::vector<QString> present = conn.columnNames(table.name());
        // No columns at all means that the file has no such table. The return leaves only this
        // record's turn, and the next record follows.
        if (present.empty() || std::ranges::none_of(table.columns(), [&](const orm::ColumnLayout& column) {
                return lacks(present, column.name);
            }))
            return;
        Log::error("ProgressRepair | {0} lacks columns of its record: it has {1}", table.name(),
                   QStringList(present.begin(), present.end()).join(", "));
        conn.transaction([&] {
            // When renaming has supplied all that was lacking, no value is lost, so the table is
            // not reported.
            if (!renameStrayColumns(conn, table))
                return;
            // Read again, since renamed columns are not lost ones, and noted before the rebuild,
            // after which nothing is lacking.
            const std::vector<QString> renamed = conn.columnNames(table.name());
            for (const orm::ColumnLayout& column : table.columns()) {
                if (lacks(renamed, column.name))
                    columns[table.name()].insert(column.name);
            }
            rebuildWithColumns<Record>(conn);
            changed.insert(table.name());
        });
    });
    return changed;
}

void fillLostColumns(orm::Connection& conn, const char* shipped, const LostColumns& columns)
{
    for (const orm::TableLayout* table : ProgressSchema::tables()) {
        const auto lost = columns.find(table->name());
        if (lost == columns.end())
            continue;
        const std::vector<QString> shippedColumns = conn.columnNames(table->name(), shipped);
        const std::string name = orm::quoted(table->name());
        const std::string key = orm::quoted(QString(keyOf(*table)));
        const std::string source = std::string(shipped) + '.' + name;
        for (const QString& column : lost->second) {
            // The key is skipped because rows are matched by it. A column that the shipped table
            // lacks too keeps its default.
            if (column == keyOf(*table) || lacks(shippedColumns, column.toUtf8().constData()))
                continue;
            // The IN clause confines the update to rows that the shipped table has as well.
            // Without it the inner SELECT would find nothing for the learner's own rows and put
            // NULL over their defaults.
            conn.execute("UPDATE main." + name + " SET " + orm::quoted(column) + "=(SELECT s." + orm::quoted(column) +
                         " FROM " + source + " s WHERE s." + key + "=main." + name + '.' + key + ") WHERE " + key +
                         " IN (SELECT " + key + " FROM " + source + ')');
        }
    }
}

void fillFromShipped(orm::Connection& conn, orm::Connection& shipped, const Losses& tables)
{
    ProgressSchema::forEachRecord([&]<class Record>() {
        const QString name = Record::table().name();
        // A table with even one row is left alone, so shipped rows are not mixed in among those
        // that were kept.
        if (tables.contains(name) && !conn.scalar<bool>("SELECT 1 FROM " + orm::quoted(name) + " LIMIT 1"))
            conn.insertAll(shipped.all<Record>(), orm::OnConflict::Ignore);
    });
}

bool copyReadableRows(orm::Connection& conn, const char* schema, const QString& table, const std::string& columns)
{
    return TableSalvage(conn, schema, table, columns).copyAll();
}

Losses salvage(const QString& damagedPath, const QString& freshPath)
{
    // An earlier file there, or its journal, would otherwise be taken up by the new one.
    DatabaseFiles::remove(freshPath);
    orm::Connection fresh(freshPath, orm::OpenMode::Create);
    // The file is only put in place once it is whole, so it needs no journal on disk.
    fresh.executeScript("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
    fresh.execute(std::string("ATTACH DATABASE ? AS ") + DamagedSchema, damagedPath);

    // Names starting with sqlite_ are reserved for SQLite itself, and an entry without a statement
    // is an index that it makes on its own for a key or unique column.
    const auto schemaOf = [&](const char* type) {
        return fresh.query<QString>(std::string("SELECT name FROM ") + DamagedSchema +
                                        ".sqlite_master WHERE type=? AND name NOT LIKE 'sqlite_%' AND sql IS NOT NULL",
                                    type);
    };
    const auto statementOf = [&](const QString& name) {
        return fresh.scalar<QString>(std::string("SELECT sql FROM ") + DamagedSchema + ".sqlite_master WHERE name=?",
                                     name);
    };
    const std::vector<QString> tables = schemaOf("table");
    // Made only once the rows are in, which spares updating them at every insert.
    const std::vector<QString> indexes = schemaOf("index");
    // All statements are read before any row is copied, and damage met here is not caught: it ends
    // the salvage at once.
    std::map<QString, QString> statements;
    for (const QString& name : tables)
        statements[name] = statementOf(name);
    for (const QString& name : indexes)
        statements[name] = statementOf(name);

    Losses losses;
    for (const QString& table : tables) {
        // A table that cannot be made is not copied and counts as a loss. Copying all columns
        // fits, since the same statement made both tables.
        if (!remake(fresh, table, statements[table]) || !copyReadableRows(fresh, DamagedSchema, table, "*"))
            losses.insert(table);
    }
    try {
        fresh.execute(std::string("INSERT OR REPLACE INTO main.sqlite_sequence SELECT * FROM ") + DamagedSchema +
                      ".sqlite_sequence");
    } catch (const std::exception& error) {
        throwUnlessDamage(error);
        // Without it, new ids of the learner's own words follow the highest one kept.
        Log::warning("ProgressRepair | the sequence of ids is not carried over | {0}", error);
    }
    // An index that cannot be made is made by the start's own list, if it is one of the app's.
    for (const QString& index : indexes)
        remake(fresh, index, statements[index]);
    fresh.execute(std::string("DETACH DATABASE ") + DamagedSchema);
    fresh.close();
    return losses;
}

// Several tables share a key, so two lost tables can yield the same one. A table not listed here
// gets the general key.
QString partOf(const QString& table)
{
    static const std::map<QString, QString> parts{
        {"QuestionHistorys", "str_progress_part_words"},    {"LessonProgreses", "str_progress_part_lessons"},
        {"ExamInfos", "str_progress_part_lessons"},         {"CourseOpenedInfos", "str_progress_part_lessons"},
        {"DateStates", "str_progress_part_days"},           {"DialogsProgress", "str_progress_part_dialogs"},
        {"QuestionEngTable", "str_progress_part_lists"},    {"SettingsValues", "str_progress_part_settings"},
        {"TutorialProgress", "str_progress_part_settings"}, {"ChallengeStatuses", "str_progress_part_duels"},
        {"Favorites", "str_progress_part_duels"},
    };
    const auto found = parts.find(table);
    return found == parts.end() ? "str_progress_part_other" : found->second;
}

} // namespace ProgressRepair
