#include "backend/store/Database.h"

#include "backend/Secrets.h"
#include "backend/store/DataErrors.h"
#include "backend/store/Leaderboard.h"

#include <sqlite3.h>

#include <array>
#include <system_error>

namespace backend {
namespace {

constexpr int schemaVersion = 6;
constexpr int busyTimeoutMilliseconds = 2000;
constexpr std::size_t identityLength = 24;
/// Takes the primary result code out of an extended one.
constexpr int primaryCode = 0xff;
/// Each reading connection's own cache, in KiB: enough for the upper pages of the users' indexes.
constexpr int readerCacheKibibytes = 2048;
/// Reading connections open at most: one for each of the workers that answer calls, so that no call waits for
/// another's read, however long that takes. Each holds two files of the room that the network keeps for the database.
constexpr int mostReaders = 16;
/// Pages of the log past which it is copied back into the file as it grows, as SQLite does by itself.
constexpr int logPagesCopiedBack = 1000;
/// Pages of the log, 16 MiB, past which the writer waits for the readers of older pages and then empties it.
constexpr int mostLogPages = 4096;

// Apps remember user, battle and message ids, so AUTOINCREMENT keeps those from being given out twice.
constexpr const char* schema = R"(
CREATE TABLE server (identity TEXT NOT NULL);

CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    deleted INTEGER NOT NULL DEFAULT 0,
    last_seen INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    avatar TEXT NOT NULL DEFAULT '',
    rank TEXT NOT NULL DEFAULT '',
    halo INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 1,
    exams INTEGER NOT NULL DEFAULT 0,
    learned_words INTEGER NOT NULL DEFAULT 0,
    course INTEGER NOT NULL DEFAULT 1,
    record_type INTEGER NOT NULL DEFAULT 0,
    record_answers INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    rung INTEGER NOT NULL DEFAULT 0); -- orders a course's leaderboard, lowest first

CREATE TABLE email_accounts (
    user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    email TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL);

CREATE TABLE social_accounts (
    user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    provider TEXT NOT NULL,
    account TEXT NOT NULL,
    provider_user_id TEXT NOT NULL,
    UNIQUE (provider, account));

CREATE TABLE reset_codes (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    code_hash TEXT NOT NULL,
    created INTEGER NOT NULL,
    tries_left INTEGER NOT NULL,
    requester TEXT); -- the address that asked for the code

CREATE TABLE known_addresses (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    address TEXT NOT NULL,
    last_seen INTEGER NOT NULL,
    PRIMARY KEY (user_id, address)) WITHOUT ROWID;

-- A duel's writer is the address that stored its record last, and a message's the one that sent it; their size is
-- that of the record or the text, which the indexes hold so that what an address has written is summed without reading
-- it. Rows stored before that was kept have no writer.
CREATE TABLE battles (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_1 INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    user_2 INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    is_rating INTEGER NOT NULL,
    state INTEGER NOT NULL,
    quiz_type INTEGER NOT NULL,
    client_id TEXT NOT NULL,
    last_change TEXT NOT NULL,
    full_data TEXT NOT NULL,
    writer TEXT,
    size INTEGER NOT NULL DEFAULT 0);
CREATE INDEX battles_of_user_1 ON battles (user_1);
CREATE INDEX battles_of_user_2 ON battles (user_2);
CREATE INDEX battles_by_writer ON battles (writer, size);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    recipient INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    created INTEGER NOT NULL,
    seen INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL,
    writer TEXT,
    size INTEGER NOT NULL DEFAULT 0);
CREATE INDEX messages_by_pair ON messages (recipient, sender);
CREATE INDEX messages_by_writer ON messages (writer, size);

-- A save's uploader is the address that sent it, and its size that of its bytes, which the indexes hold so that
-- the room that saves take is summed without reading them. Saves stored before that was kept have no uploader.
CREATE TABLE cloud_saves (
    user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    created INTEGER NOT NULL,
    learned_words INTEGER,
    bytes BLOB NOT NULL,
    uploader TEXT,
    size INTEGER NOT NULL DEFAULT 0);
CREATE INDEX cloud_saves_by_uploader ON cloud_saves (uploader, size);

-- Transfers and reports also come from apps that have no user yet; their user_id is then null, while uploaded_for
-- is the id that the upload named, known or not.
CREATE TABLE transfers (
    id INTEGER PRIMARY KEY,
    user_id INTEGER REFERENCES users ON DELETE CASCADE,
    code_hash TEXT NOT NULL UNIQUE,
    for_support INTEGER NOT NULL,
    created INTEGER NOT NULL,
    client_version TEXT NOT NULL,
    bytes BLOB NOT NULL,
    uploader TEXT,
    uploaded_for INTEGER,
    size INTEGER NOT NULL DEFAULT 0);
CREATE INDEX transfers_by_uploader ON transfers (uploader, size);
CREATE INDEX transfers_by_id ON transfers (uploaded_for, size);

CREATE TABLE transfer_devices (
    transfer_id INTEGER NOT NULL REFERENCES transfers ON DELETE CASCADE,
    device TEXT NOT NULL,
    PRIMARY KEY (transfer_id, device)) WITHOUT ROWID;

CREATE TABLE reports (
    id INTEGER PRIMARY KEY,
    user_id INTEGER REFERENCES users ON DELETE CASCADE,
    size INTEGER NOT NULL,
    created INTEGER NOT NULL,
    client_version TEXT NOT NULL,
    platform TEXT NOT NULL,
    user_name TEXT NOT NULL,
    user_save TEXT NOT NULL,
    data TEXT NOT NULL);
)";

/// What turns the tables of each older version into those of the next, from version 1 on.
std::array<std::string, schemaVersion - 1> upgrades()
{
    return {
        "ALTER TABLE reset_codes ADD COLUMN requester TEXT",
        "CREATE TABLE known_addresses (user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE, address TEXT NOT NULL,"
        " last_seen INTEGER NOT NULL, PRIMARY KEY (user_id, address)) WITHOUT ROWID",
        "ALTER TABLE cloud_saves ADD COLUMN uploader TEXT;"
        "ALTER TABLE cloud_saves ADD COLUMN size INTEGER NOT NULL DEFAULT 0;"
        "UPDATE cloud_saves SET size = length(bytes);"
        "CREATE INDEX cloud_saves_by_uploader ON cloud_saves (uploader, size);"
        "ALTER TABLE transfers ADD COLUMN uploader TEXT;"
        "ALTER TABLE transfers ADD COLUMN uploaded_for INTEGER;"
        "ALTER TABLE transfers ADD COLUMN size INTEGER NOT NULL DEFAULT 0;"
        "UPDATE transfers SET size = length(bytes), uploaded_for = user_id;"
        "CREATE INDEX transfers_by_uploader ON transfers (uploader, size);"
        "CREATE INDEX transfers_by_id ON transfers (uploaded_for, size)",
        "ALTER TABLE battles ADD COLUMN writer TEXT;"
        "ALTER TABLE battles ADD COLUMN size INTEGER NOT NULL DEFAULT 0;"
        "UPDATE battles SET size = length(CAST(full_data AS BLOB));"
        "CREATE INDEX battles_by_writer ON battles (writer, size);"
        "ALTER TABLE messages ADD COLUMN writer TEXT;"
        "ALTER TABLE messages ADD COLUMN size INTEGER NOT NULL DEFAULT 0;"
        "UPDATE messages SET size = length(CAST(text AS BLOB));"
        "CREATE INDEX messages_by_writer ON messages (writer, size)",
        Leaderboard::tables() + Leaderboard::countExisting(),
    };
}

/// Whether opening or reading the file failed because of what is in it, rather than because it is busy or the disk is.
bool meansDamage(const SQLite::Exception& error)
{
    // SQLITE_ERROR is what a schema without the tables it should have gives.
    const int code = error.getErrorCode() & primaryCode;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

SQLite::Database openFile(const std::filesystem::path& file)
{
    if (std::filesystem::exists(file) && !std::filesystem::is_regular_file(file))
        throw UnreadableData(file.string() + " is no file");
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMilliseconds};
}

/// Runs after each commit. The log starts anew only at a moment when no reader sees an older state than the last
/// commit, and readers that follow one another without a pause never leave such a moment: the log would grow
/// with every write, whatever the rows hold, until the disk is full. Past its bound the writer waits for them, within
/// its busy timeout, and tries again at the next commit when they keep on.
int keepLogShort(void*, sqlite3* connection, const char* name, int pages)
{
    if (pages >= mostLogPages)
        sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    else if (pages >= logPagesCopiedBack)
        sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

} // namespace

thread_local SQLite::Database* Database::_current = nullptr;
thread_local Database::Reading* Database::_reading = nullptr;

Database::Database(const std::filesystem::path& file, Clock clock)
    : _file(file), _clock(std::move(clock)), _folder(file.parent_path()), _connection(openFile(file))
{
    try {
        open(file);
    } catch (const SQLite::Exception& error) {
        if (meansDamage(error))
            throw UnreadableData(file.string() + " cannot be read: " + error.what());
        throw;
    }
}

void Database::open(const std::filesystem::path& file)
{
    // Before anything is written: SQLite gives its side files the permissions of this one.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const int version = *number("PRAGMA user_version");
    if (version > schemaVersion)
        throw NewerData(file.string() + " was written by a newer server");
    if (version == 0)
        createTables();
    else if (version < schemaVersion)
        upgrade(version);
    // Readers go on beside the one writer only with the write-ahead log, which a folder of long ago may lack.
    _connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                     "PRAGMA secure_delete = ON; PRAGMA cache_size = -512");
    sqlite3_wal_hook(_connection.getHandle(), keepLogShort, nullptr);
    _identity = _connection.execAndGet("SELECT identity FROM server").getString();
}

std::int64_t Database::now() const
{
    return std::chrono::floor<std::chrono::seconds>(_clock()).time_since_epoch().count();
}

SQLite::Database& Database::current()
{
    if (_current)
        return *_current;
    return _reading ? _reading->connection() : _connection;
}

SQLite::Database& Database::Reading::connection()
{
    if (!_reader) {
        _reader.emplace(_database);
        _snapshot.emplace(_reader->connection(), SQLite::TransactionBehavior::DEFERRED);
    }
    return _reader->connection();
}

Database::Reader::Reader(Database& database) : _database(database)
{
    std::unique_lock lock(database._readersMutex);
    database._readerGivenBack.wait(
        lock, [&database] { return !database._freeReaders.empty() || database._readersOpen < mostReaders; });
    if (!database._freeReaders.empty()) {
        _connection = std::move(database._freeReaders.back());
        database._freeReaders.pop_back();
        return;
    }
    ++database._readersOpen;
    lock.unlock();
    try {
        // One thread at a time has a reader, so SQLite need not lock it on each call.
        _connection = std::make_unique<SQLite::Database>(
            database._file.string(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX, busyTimeoutMilliseconds);
        _connection->exec("PRAGMA cache_size = " + std::to_string(-readerCacheKibibytes));
    } catch (...) {
        lock.lock();
        --database._readersOpen;
        database._readerGivenBack.notify_one();
        throw;
    }
}

Database::Reader::~Reader()
{
    {
        const std::scoped_lock lock(_database._readersMutex);
        _database._freeReaders.push_back(std::move(_connection));
    }
    _database._readerGivenBack.notify_one();
}

void Database::upgrade(int fromVersion)
{
    try {
        upgradeTables(fromVersion);
    } catch (const SQLite::Exception& error) {
        // An upgrade that fails on a file that could be read is a fault of ours, and no reason to set the file aside.
        if ((error.getErrorCode() & primaryCode) == SQLITE_ERROR)
            throw std::runtime_error("The upgrade of the tables failed: " + std::string(error.what()));
        throw;
    }
}

std::int64_t Database::freeSpace()
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(_folder.empty() ? "." : _folder, error);
    if (error)
        throw std::system_error(error, "The free space of the data folder is unknown");
    auto pages = query("SELECT freelist_count * page_size FROM pragma_freelist_count, pragma_page_size");
    pages.executeStep();
    return static_cast<std::int64_t>(space.available) + pages.getColumn(0).getInt64();
}

void Database::upgradeTables(int fromVersion)
{
    transact([&] {
        const auto steps = upgrades();
        for (int version = fromVersion; version < schemaVersion; ++version)
            _connection.exec(steps.at(version - 1));
        return _connection.exec("PRAGMA user_version = " + std::to_string(schemaVersion));
    });
    // An upgrade may write much of the file into the log, which would keep that size for good. Should the disk have
    // no room to copy it back now, the log is merely kept, and copied back as the server goes on.
    try {
        _connection.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception&) {
    }
}

void Database::createTables()
{
    // The first start need not wait for the disk: there is nothing to lose yet.
    _connection.exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
    transact([this] {
        _connection.exec(schema);
        _connection.exec(Leaderboard::tables());
        _connection.exec("PRAGMA user_version = " + std::to_string(schemaVersion));
        return run("INSERT INTO server (identity) VALUES (?)", randomText(identityLength));
    });
}

} // namespace backend
