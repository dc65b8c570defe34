#pragma once

#include "storage/records/UserInfo.h"
#include "storage/workers/DBWorker.h"

#include <optional>
#include <vector>

/// The players the learner keeps close, each with the profile they had when added. The bot is one of them.
class DBFavoritesWorker : public DBWorker {
public:
    using DBWorker::DBWorker;

    std::vector<UserInfo> getFavorites() const;
    std::optional<UserInfo> getUserInfo(int serverId) const;
    bool isAllreadyInFavorites(int serverId) const;
    /// A player who is a favourite already keeps the stored profile.
    void addFavorites(const UserInfo& user);
    void removeFavorites(int serverId);
};
