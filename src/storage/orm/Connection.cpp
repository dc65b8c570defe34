#include "storage/orm/Connection.h"

#include <QScopeGuard>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <map>

namespace orm {
namespace {

/// Far above any word, setting or statement of the app, and small enough that no cell can exhaust the memory.
constexpr int MaxCellBytes = 1 << 20;

int openFlags(OpenMode mode)
{
    if (mode == OpenMode::ReadOnly)
        return SQLite::OPEN_READONLY;
    return mode == OpenMode::Create ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READWRITE;
}

void distrustSchema(sqlite3* database)
{
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Otherwise a quoted name that is no column would silently read as text.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, MaxCellBytes);
}

void bind(SQLite::Statement& statement, int index, const Value& value)
{
    if (const auto* integer = std::get_if<qint64>(&value))
        statement.bind(index, static_cast<int64_t>(*integer));
    else if (const auto* real = std::get_if<double>(&value))
        statement.bind(index, *real);
    else if (const auto* text = std::get_if<QString>(&value))
        statement.bind(index, text->toStdString());
    else
        statement.bind(index);
}

} // namespace

/// Everything that lasts from opening a file to closing it.
struct Connection::Session {
    Session(const QString& path, OpenMode mode) : database(path.toStdString(), openFlags(mode))
    {
        distrustSchema(database.getHandle());
    }

    SQLite::Statement& prepared(std::string_view sql)
    {
        if (const auto found = statements.find(sql); found != statements.end())
            return found->second;
        const std::string text(sql);
        return statements.try_emplace(text, database, text).first->second;
    }

    std::function<qint64()> random;
    SQLite::Database database;
    std::map<std::string, SQLite::Statement, std::less<>> statements;
};

Connection::Connection() = default;

Connection::Connection(const QString& path, OpenMode mode)
{
    open(path, mode);
}

Connection::~Connection() = default;

void Connection::open(const QString& path, OpenMode mode)
{
    close();
    _session = std::make_shared<Session>(path, mode);
}

void Connection::close()
{
    _session.reset();
}

template <class Step>
auto Connection::telling(Step step)
{
    try {
        return step();
    } catch (const SQLite::Exception& error) {
        if (_onNoRoom && meansNoRoom(error))
            _onNoRoom();
        throw;
    }
}

Connection::Session& Connection::session()
{
    if (!_session)
        throw std::runtime_error("the database is closed");
    return *_session;
}

int Connection::run(std::string_view sql, const std::vector<Value>& values,
                    const std::function<Walk(const Row&)>& onRow)
{
    SQLite::Statement& statement = session().prepared(sql);
    if (std::ssize(values) != statement.getBindParameterCount())
        throw std::logic_error("wrong number of values for: " + std::string(sql));

    // A statement left standing on a row would keep the file locked.
    const auto reset = qScopeGuard([&] { statement.tryReset(); });
    int index = 0;
    for (const Value& value : values)
        bind(statement, ++index, value);
    return telling([&] {
        while (statement.executeStep()) {
            if (onRow && onRow(Row(statement)) == Walk::Stop)
                break;
        }
        return statement.getChanges();
    });
}

void Connection::executeScript(const std::string& sql)
{
    session().statements.clear();
    telling([&] { return session().database.exec(sql); });
}

std::function<std::optional<Row>()> Connection::openCursor(const std::string& sql)
{
    struct Cursor {
        std::shared_ptr<Session> session;
        SQLite::Statement statement;
    };
    auto cursor = std::make_shared<Cursor>(_session, SQLite::Statement(session().database, sql));
    return [cursor]() -> std::optional<Row> {
        if (cursor->statement.executeStep())
            return Row(cursor->statement);
        return std::nullopt;
    };
}

void Connection::transaction(const std::function<void()>& work)
{
    const bool outermost = sqlite3_get_autocommit(session().database.getHandle()) != 0;
    begin();
    try {
        work();
        commit();
    } catch (...) {
        session().statements.clear();
        // After some errors, a full disk among them, SQLite has rolled back already and this one fails harmlessly.
        session().database.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        throw;
    }
}

void Connection::begin()
{
    execute("SAVEPOINT work");
}

void Connection::commit()
{
    execute("RELEASE work");
}

bool Connection::hasTable(const QString& table)
{
    return scalar<bool>("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", table);
}

std::vector<QString> Connection::columnNames(const QString& table, const QString& schema)
{
    // The pragma itself rather than its table-valued form, whose name a table in the file could take over.
    constexpr int NameColumn = 1;
    std::vector<QString> names;
    const auto step = openCursor("PRAGMA " + quoted(schema) + ".table_info(" + quoted(table) + ')');
    while (const std::optional<Row> row = step())
        names.push_back(row->get<QString>(NameColumn));
    return names;
}

void Connection::setRandomSource(std::function<qint64()> source)
{
    session().random = std::move(source);
    session().database.createFunction(
        "random", 0, false, &session(), [](sqlite3_context* context, int, sqlite3_value**) {
            sqlite3_result_int64(context, static_cast<Session*>(sqlite3_user_data(context))->random());
        });
}

void Connection::setOnNoRoom(std::function<void()> onNoRoom)
{
    _onNoRoom = std::move(onNoRoom);
}

bool meansNoRoom(const std::exception& error)
{
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    if (!failure)
        return false;
    constexpr int PrimaryCode = 0xff;
    // Past a limit on the size of a file, the write itself fails rather than reporting a full disk.
    const int code = failure->getExtendedErrorCode();
    return (failure->getErrorCode() & PrimaryCode) == SQLITE_FULL || code == SQLITE_IOERR_WRITE ||
           code == SQLITE_IOERR_TRUNCATE;
}

bool meansUnreadableFile(const std::exception& error)
{
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    if (!failure)
        return false;
    const int code = failure->getErrorCode();
    // SQLITE_ERROR is how a file format or a schema that this SQLite cannot parse is reported.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN || code == SQLITE_ERROR;
}

} // namespace orm
