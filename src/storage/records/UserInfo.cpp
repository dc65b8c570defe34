/*
 * Maps a player's profile to a row of the Favorites table, and holds two small rules about its
 * values: how a rank's text key is shortened before it is stored, and how two players are ordered
 * by offline position.
 */
#include "storage/records/UserInfo.h"

#include "storage/orm/Table.h"

const orm::Table<UserInfo>& UserInfo::table()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const orm::Table<UserInfo> table("Favorites", {
                                                             {"serverId", &UserInfo::serverId, orm::Key::Primary},
                                                             {"userAvatar", &UserInfo::userAvatar},
                                                             {"playerName", &UserInfo::playerName},
                                                             {"course", &UserInfo::course},
                                                             {"level", &UserInfo::level},
                                                             {"examCount", &UserInfo::examCount},
                                                             {"OreolId", &UserInfo::OreolId},
                                                             {"RankId", &UserInfo::RankId},
                                                             {"raitingPvpType", &UserInfo::raitingPvpType},
                                                             {"raitingOnlinePvp", &UserInfo::raitingOnlinePvp},
                                                             {"raitingOnlinePvpPos", &UserInfo::raitingOnlinePvpPos},
                                                             {"raitingOfflinePos", &UserInfo::raitingOfflinePos},
                                                             {"lastUpTime", &UserInfo::lastUpTime},
                                                             {"pvpRightAnswersCount", &UserInfo::pvpRightAnswersCount},
                                                             {"learned_words", &UserInfo::learned_words},
                                                         });
    return table;
}

QString UserInfo::rankIdOf(const QString& rankKey)
{
    // The prefix is four characters long: "str_rank3" becomes "rank3". A key without it comes back
    // unchanged, so an id that was already shortened can pass through again.
    const QStringView prefix = u"str_";
    return rankKey.contains(prefix) ? rankKey.sliced(prefix.size()) : rankKey;
}

int UserInfo::RaiteOfflinePosCompareTo(const UserInfo& other) const
{
    // Smaller position numbers sort first: 3 against 7 gives -1, and 7 against 3 gives 1. The
    // default position 0 sorts before 1.
    if (raitingOfflinePos == other.raitingOfflinePos)
        return 0;
    return raitingOfflinePos > other.raitingOfflinePos ? 1 : -1;
}
