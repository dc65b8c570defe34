#pragma once

#include "storage/orm/Sequence.h"
#include "storage/orm/Table.h"

#include <memory>
#include <string_view>

namespace orm {

enum class OpenMode { ReadOnly, ReadWrite, Create };

/// One SQLite database file. Each distinct statement is prepared once and every value is bound.
///
/// Where a query names a type, that is either a record (see `Table`), filled by column name, or a plain value, taken
/// from the first column. Errors are thrown as `std::runtime_error`. Triggers and views never run: the app has none,
/// so any that a file holds were put there by someone else.
class Connection {
public:
    Connection();
    explicit Connection(const QString& path, OpenMode mode = OpenMode::Create);
    ~Connection();

    /// Closes the file that is open, if any, and opens another.
    void open(const QString& path, OpenMode mode);
    void close();
    bool isOpen() const { return _session != nullptr; }

    /// Runs one statement and answers how many rows it changed.
    template <class... Args>
    int execute(std::string_view sql, const Args&... args)
    {
        return run(sql, {toValue(args)...});
    }

    /// Runs statements that take no values. Every change of the schema must go through here, because it also forgets
    /// the prepared statements, whose result columns may no longer be the same.
    void executeScript(const std::string& sql);

    template <class T, class... Args>
    std::vector<T> query(std::string_view sql, const Args&... args)
    {
        std::vector<T> rows;
        RowReader<T> read;
        run(sql, {toValue(args)...}, [&](const Row& row) {
            rows.push_back(read(row));
            return Walk::Continue;
        });
        return rows;
    }

    template <class T, class... Args>
    std::optional<T> first(std::string_view sql, const Args&... args)
    {
        std::optional<T> result;
        run(sql, {toValue(args)...}, [&](const Row& row) {
            result = RowReader<T>()(row);
            return Walk::Stop;
        });
        return result;
    }

    /// The first value of the result, or the type's zero when there is no row.
    template <class T, class... Args>
    T scalar(std::string_view sql, const Args&... args)
    {
        return first<T>(sql, args...).value_or(T());
    }

    template <class T>
    Sequence<T> deferredQuery(const std::string& sql)
    {
        return Sequence<T>([step = openCursor(sql), read = RowReader<T>()]() mutable -> std::optional<T> {
            if (const std::optional<Row> row = step())
                return read(*row);
            return std::nullopt;
        });
    }

    /// Every row of the record's table, in stored order.
    template <class Record>
    std::vector<Record> all()
    {
        return query<Record>("SELECT * FROM " + std::string(Record::table().name()));
    }

    template <class Record>
    void createTable()
    {
        executeScript(Record::table().createSql());
    }

    template <class Record>
    void insert(const Record& record, OnConflict onConflict = OnConflict::Fail)
    {
        run(Record::table().insertSql(onConflict), Record::table().values(record));
    }

    /// Inserts all records in one transaction.
    template <class Record>
    void insertAll(const std::vector<Record>& records, OnConflict onConflict = OnConflict::Fail)
    {
        const std::string sql = Record::table().insertSql(onConflict);
        transaction([&] {
            for (const Record& record : records)
                run(sql, Record::table().values(record));
        });
    }

    /// Writes the record over the row with the same key.
    template <class Record>
    void update(const Record& record)
    {
        run(Record::table().updateSql(), Record::table().values(record));
    }

    /// Runs `work` so that all of its changes are kept, or none if it throws. Transactions nest.
    void transaction(const std::function<void()>& work);
    /// The two halves of `transaction`, for work that is not one function.
    void begin();
    void commit();

    bool hasTable(const QString& table);
    /// The names of the table's columns in their order; none for a missing table.
    std::vector<QString> columnNames(const QString& table, const QString& schema = QStringLiteral("main"));

    /// Makes RANDOM() draw from `source`, so that random picks can be reproduced.
    void setRandomSource(std::function<qint64()> source);
    /// Told of every statement that fails for want of room on the disk, before its error is thrown.
    void setOnNoRoom(std::function<void()> onNoRoom);

private:
    struct Session;
    enum class Walk { Continue, Stop };

    Session& session();
    int run(std::string_view sql, const std::vector<Value>& values, const std::function<Walk(const Row&)>& onRow = {});
    std::function<std::optional<Row>()> openCursor(const std::string& sql);

    /// Calls `step`, and tells of a full disk before its error goes on.
    template <class Step>
    auto telling(Step step);

    /// Shared with the open cursors, which may outlive `close`.
    std::shared_ptr<Session> _session;
    std::function<void()> _onNoRoom;
};

/// Whether the error says that a file is not a database, is damaged or cannot be opened, rather than that it is busy
/// or the disk is full.
bool meansUnreadableFile(const std::exception& error);
/// Whether the error says that a write found no room: the disk, or the space that the file may take, is full.
bool meansNoRoom(const std::exception& error);

} // namespace orm
