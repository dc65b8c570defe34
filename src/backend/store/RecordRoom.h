#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace backend {

class Database;

/// The room that duel records and chat lines may take on the disk. Each write is weighed before it is stored: against
/// what the records and lines of its address hold and what the disk has free, so that one writer meets its bound long
/// before the disk is full, and no write takes the disk below half of the reserve that uploads leave. Runs inside the
/// write's transaction.
class RecordRoom {
public:
    struct Bounds {
        std::size_t perAddress = 0;
        /// What uploads leave free on the disk; duels and messages leave half of it.
        std::size_t diskReserve = 0;
    };

    RecordRoom(Database& database, Bounds bounds);

    /// Refuses the call with 507 when `bytes` from `writer` would pass a bound. A duel that is stored again names its
    /// id as `replacedBattle`, as its new record takes the place of the old.
    void admit(const std::string& writer, std::size_t bytes, int replacedBattle = 0);

private:
    Database& _database;
    Bounds _bounds;
};

} // namespace backend
