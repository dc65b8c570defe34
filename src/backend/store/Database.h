#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// Marks an argument of a statement as bytes rather than text. They must outlive the statement.
struct Blob {
    std::string_view bytes;
};

/// The server's SQLite database. Statements take their values as bound arguments and run inside `transact`, on the
/// one connection that writes, or inside `read`, on a connection of the calling thread's own, which sees the
/// database as the latest commit left it and waits for no writer.
class Database {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Throws `NewerData` or `UnreadableData` when the file cannot be used as it is.
    Database(const std::filesystem::path& file, Clock clock);

    const std::string& identity() const { return _identity; }
    /// Seconds since 1970, the form in which every time is stored.
    std::int64_t now() const;
    std::int64_t ago(std::chrono::seconds span) const { return now() - span.count(); }
    /// What the disk of the database's folder has free, the pages that the database holds unused included. Runs
    /// inside a transaction.
    std::int64_t freeSpace();

    /// Runs `work` while no other thread uses the database, and commits unless it throws.
    template <class Work>
    auto transact(Work work)
    {
        const std::scoped_lock lock(_mutex);
        const Using writer(_connection);
        SQLite::Transaction transaction(_connection);
        auto result = work();
        transaction.commit();
        return result;
    }

    /// Runs `work`, which only reads, on a connection that no writer holds up, taken at its first statement: work
    /// that makes none holds no connection. Inside `transact` it reads there.
    template <class Work>
    auto read(Work work)
    {
        if (_current || _reading)
            return work();
        const Reading reading(*this);
        return work();
    }

    template <class... Values>
    SQLite::Statement query(const std::string& sql, const Values&... values)
    {
        SQLite::Statement statement(current(), sql);
        [[maybe_unused]] int index = 0;
        (bind(statement, ++index, values), ...);
        return statement;
    }

    /// Returns how many rows changed.
    template <class... Values>
    int run(const std::string& sql, const Values&... values)
    {
        return query(sql, values...).exec();
    }

    /// Returns the id of the new row.
    template <class... Values>
    int insert(const std::string& sql, const Values&... values)
    {
        run(sql, values...);
        return static_cast<int>(current().getLastInsertRowid());
    }

    /// The first column of the first row, when there is a row.
    template <class... Values>
    std::optional<int> number(const std::string& sql, const Values&... values)
    {
        SQLite::Statement statement = query(sql, values...);
        return statement.executeStep() ? std::optional(statement.getColumn(0).getInt()) : std::nullopt;
    }

private:
    void open(const std::filesystem::path& file);
    void upgrade(int fromVersion);
    /// Makes `connection` the one that this thread's statements use, while it lives.
    class Using {
    public:
        explicit Using(SQLite::Database& connection) : _previous(_current) { _current = &connection; }
        ~Using() { _current = _previous; }
        Using(const Using&) = delete;
        Using& operator=(const Using&) = delete;

    private:
        SQLite::Database* _previous;
    };

    /// A reading connection, taken from those that are free or opened anew, and given back when done. While all
    /// that may be open are taken, it waits for one to be given back, never for the writer.
    class Reader {
    public:
        explicit Reader(Database& database);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        SQLite::Database& connection() const { return *_connection; }

    private:
        Database& _database;
        std::unique_ptr<SQLite::Database> _connection;
    };

    /// The reading connection and its snapshot of a `read`, taken when its first statement asks for them.
    class Reading {
    public:
        explicit Reading(Database& database) : _database(database) { _reading = this; }
        ~Reading() { _reading = nullptr; }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        SQLite::Database& connection();

    private:
        Database& _database;
        std::optional<Reader> _reader;
        /// Ended before the connection goes back.
        std::optional<SQLite::Transaction> _snapshot;
    };

    SQLite::Database& current();
    void createTables();
    void upgradeTables(int fromVersion);

    template <class Value>
    static void bind(SQLite::Statement& statement, int index, const Value& value)
    {
        statement.bind(index, value);
    }
    template <class Value>
    static void bind(SQLite::Statement& statement, int index, const std::optional<Value>& value)
    {
        value ? statement.bind(index, *value) : statement.bind(index);
    }
    static void bind(SQLite::Statement& statement, int index, const Blob& blob)
    {
        statement.bindNoCopy(index, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
    }

    static thread_local SQLite::Database* _current;
    static thread_local Reading* _reading;

    std::filesystem::path _file;
    Clock _clock;
    std::filesystem::path _folder;
    std::mutex _mutex;
    SQLite::Database _connection;
    std::string _identity;
    std::mutex _readersMutex;
    std::condition_variable _readerGivenBack;
    std::vector<std::unique_ptr<SQLite::Database>> _freeReaders;
    int _readersOpen = 0;
};

} // namespace backend
