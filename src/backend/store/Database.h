#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

/// Marks an argument of a statement as bytes rather than text. They must outlive the statement.
struct Blob {
    std::string_view bytes;
};

/// The server's one SQLite connection. Statements take their values as bound arguments and run inside `transact`.
class Database {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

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
        SQLite::Transaction transaction(_connection);
        auto result = work();
        transaction.commit();
        return result;
    }

    template <class... Values>
    SQLite::Statement query(const std::string& sql, const Values&... values)
    {
        SQLite::Statement statement(_connection, sql);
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
        return static_cast<int>(_connection.getLastInsertRowid());
    }

    /// The first column of the first row, when there is a row.
    template <class... Values>
    std::optional<int> number(const std::string& sql, const Values&... values)
    {
        SQLite::Statement statement = query(sql, values...);
        return statement.executeStep() ? std::optional(statement.getColumn(0).getInt()) : std::nullopt;
    }

private:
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

    Clock _clock;
    std::filesystem::path _folder;
    std::mutex _mutex;
    SQLite::Database _connection;
    std::string _identity;
};

} // namespace backend
