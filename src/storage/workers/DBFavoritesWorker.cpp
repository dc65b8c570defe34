/*
 * Stores whole UserInfo records in Favorites and looks them up by serverId, with getUserInfo as
 * the base of the membership test.
 */
#include "storage/workers/DBFavoritesWorker.h"

#include "storage/orm/Connection.h"

std::vector<UserInfo> DBFavoritesWorker::getFavorites() const
{
    return conn.all<UserInfo>();
}

std::optional<UserInfo> DBFavoritesWorker::getUserInfo(int serverId) const
{
    return conn.first<UserInfo>("SELECT * FROM Favorites WHERE serverId=?", serverId);
}

bool DBFavoritesWorker::isAllreadyInFavorites(int serverId) const
{
    return getUserInfo(serverId).has_value();
}

void DBFavoritesWorker::addFavorites(const UserInfo& user)
{
    // Ignore drops the insert when it conflicts with a stored row.
    conn.insert(user, orm::OnConflict::Ignore);
}

void DBFavoritesWorker::removeFavorites(int serverId)
{
    conn.execute("DELETE FROM Favorites WHERE serverId=?", serverId);
}
