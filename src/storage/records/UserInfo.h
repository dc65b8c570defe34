#pragma once

#include "engine/core/DateTime.h"
#include "storage/orm/TableFwd.h"
#include "storage/records/GameType.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

/// Another player's public profile, as the game server sends it and as the favourites table keeps it.
struct UserInfo {
    int serverId = 0;
    QString userAvatar;
    QString playerName;
    int course = 0;
    int level = 1;
    int examCount = 0;
    /// The halo behind the avatar.
    int OreolId = 0;
    /// The rank's key without its "str_" prefix.
    QString RankId;
    GameType raitingPvpType = GameType::GameTypeVariants;
    /// The duel score.
    int raitingOnlinePvp = 0;
    int raitingOnlinePvpPos = 0;
    int raitingOfflinePos = 0;
    DateTime lastUpTime = DateTime(1970, 1, 1);
    int pvpRightAnswersCount = 0;
    int learned_words = 0;

    static constexpr int BotServerId = -1;

    /// Reads a profile under any of the key names that the server's replies use. Every key is optional; a value that
    /// cannot be converted throws a `std::exception`.
    static UserInfo fromDict(const nlohmann::ordered_json& dictionary);
    nlohmann::ordered_json toDict() const;

    /// A rank's text key as it is stored in `RankId`.
    static QString rankIdOf(const QString& rankKey);

    /// -1, 0 or 1 as this player stands above, level with or below the other in the rating of rating battles.
    int RaiteOfflinePosCompareTo(const UserInfo& other) const;

    bool operator==(const UserInfo&) const = default;
    static const orm::Table<UserInfo>& table();
};
