#include "backend/store/SaveRoom.h"

#include "backend/api/Refusal.h"
#include "backend/store/Database.h"

#include <algorithm>

namespace backend {
namespace {

/// An address never holds more than this share of the room that saves have, so that one uploader meets its bound
/// long before the disk is full, whatever the disk's size.
constexpr std::int64_t sharesOfTheRoom = 4;
/// An upload passes through SQLite's log on its way into the table, so while it is written it takes its size twice.
constexpr std::int64_t copiesWhileWritten = 2;

Refusal noRoom(const std::string& message)
{
    return {Status::InsufficientStorage, message};
}

} // namespace

SaveRoom::SaveRoom(Database& database, Bounds bounds) : _database(database), _bounds(bounds) {}

void SaveRoom::admit(const std::string& uploader, int id, std::size_t bytes, Kind kind)
{
    // User ids begin at 1, so 0 replaces nothing.
    const int replacedUser = kind == Kind::CloudSave ? id : 0;
    auto held =
        _database.query("SELECT (SELECT coalesce(sum(size), 0) FROM transfers WHERE uploader = ?1)"
                        " + (SELECT coalesce(sum(size), 0) FROM cloud_saves WHERE uploader = ?1 AND user_id != ?3),"
                        " (SELECT coalesce(sum(size), 0) FROM transfers WHERE uploaded_for = ?2)"
                        " + (SELECT coalesce(sum(size), 0) FROM cloud_saves WHERE user_id = ?2 AND user_id != ?3),"
                        " (SELECT coalesce(sum(size), 0) FROM transfers)"
                        " + (SELECT coalesce(sum(size), 0) FROM cloud_saves WHERE user_id != ?3)",
                        uploader, id, replacedUser);
    held.executeStep();
    const std::int64_t byAddress = held.getColumn(0).getInt64();
    const std::int64_t byId = held.getColumn(1).getInt64();
    const std::int64_t inAll = held.getColumn(2).getInt64();
    const auto size = static_cast<std::int64_t>(bytes);

    // The room is what the saves hold and what the disk has free beyond its reserve, at most the bound for all.
    const std::int64_t free = _database.freeSpace();
    const auto reserve = static_cast<std::int64_t>(_bounds.diskReserve);
    const std::int64_t room = std::min(static_cast<std::int64_t>(_bounds.inAll), inAll + free - reserve);
    const std::int64_t addressShare = std::min(static_cast<std::int64_t>(_bounds.perAddress), room / sharesOfTheRoom);
    if (inAll + size > room || free - copiesWhileWritten * size < reserve)
        throw noRoom("The server has no room for more saves");
    if (byAddress + size > addressShare)
        throw noRoom("The saves uploaded from this address take all the room that it has");
    if (byId + size > static_cast<std::int64_t>(_bounds.perId))
        throw noRoom("The saves of this id take all the room that it has");
}

} // namespace backend
