#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace backend {

class Database;

/// The room that uploaded saves, cloud saves and transfer saves alike, may take on the disk. Each upload is weighed
/// before it is stored: against what its address has uploaded, what its id holds, what all hold together and the
/// disk's free space, so that one uploader meets its bound long before the disk is full, and uploads never take the
/// room that the small writes of chat, duels and accounts need. Runs inside the upload's transaction.
class SaveRoom {
public:
    struct Bounds {
        std::size_t perAddress = 0;
        std::size_t perId = 0;
        std::size_t inAll = 0;
        /// What the disk keeps free for everything else.
        std::size_t diskReserve = 0;
    };

    SaveRoom(Database& database, Bounds bounds);

    /// What an upload stands in for: a cloud save takes the place of its user's last one.
    enum class Kind { Transfer, CloudSave };
    /// Refuses the call with 507 when `bytes` from `uploader`, stored under `id`, would pass a bound.
    void admit(const std::string& uploader, int id, std::size_t bytes, Kind kind);

private:
    Database& _database;
    Bounds _bounds;
};

} // namespace backend
