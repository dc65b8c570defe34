#include "backend/store/RecordRoom.h"

#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

#include <algorithm>

namespace backend {
namespace {

/// An address never holds more than this share of what its records hold and the disk has free beyond the reserve, so
/// that each writer leaves most of what it finds to the others, whatever the disk's size.
constexpr std::int64_t sharesOfTheRoom = 4;
/// What duels and messages leave free on the disk: this share of what uploads leave, so that they go on while the
/// room of uploads is full, and the smallest writes, of accounts and players, go on after them.
constexpr std::int64_t reserveShare = 2;
/// A write passes through SQLite's log on its way into the table, so while it is written it takes its size twice.
constexpr std::int64_t copiesWhileWritten = 2;

} // namespace

RecordRoom::RecordRoom(Database& database, Bounds bounds) : _database(database), _bounds(bounds) {}

void RecordRoom::admit(const std::string& writer, std::size_t bytes, int replacedBattle)
{
    // Battle ids begin at 1, so 0 replaces nothing.
    auto held = _database.query("SELECT (SELECT coalesce(sum(size), 0) FROM battles WHERE writer = ?1 AND id != ?2)"
                                " + (SELECT coalesce(sum(size), 0) FROM messages WHERE writer = ?1)",
                                writer, replacedBattle);
    held.executeStep();
    const std::int64_t byAddress = held.getColumn(0).getInt64();
    const auto size = static_cast<std::int64_t>(bytes);
    const std::int64_t reserve = static_cast<std::int64_t>(_bounds.diskReserve) / reserveShare;
    const std::int64_t beyondReserve = _database.freeSpace() - reserve;
    if (beyondReserve < copiesWhileWritten * size)
        throw Refusal(Status::InsufficientStorage, "The server has no room for more duels and messages");
    const std::int64_t share =
        std::min(static_cast<std::int64_t>(_bounds.perAddress), (byAddress + beyondReserve) / sharesOfTheRoom);
    if (byAddress + size > share)
        throw Refusal(Status::InsufficientStorage,
                      "The duels and messages written from this address take all the room that it has");
}

} // namespace backend
