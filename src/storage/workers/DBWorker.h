#pragma once

namespace orm {
class Connection;
}

/// The base of the workers, each of which holds the statements for one family of tables in the progress database.
class DBWorker {
public:
    explicit DBWorker(orm::Connection& connection) : conn(connection) {}

protected:
    orm::Connection& conn;
};
