/*
 * Maps the flags of one duel to a row of `ChallengeStatuses`, keyed by the duel's id. The mapping
 * is built on the first call, and later calls return the same object.
 */
#include "storage/records/ChallengeStatus.h"

#include "storage/orm/Table.h"

const orm::Table<ChallengeStatus>& ChallengeStatus::table()
{
    static const orm::Table<ChallengeStatus> table(
        "ChallengeStatuses", {
                                 {"challengeId", &ChallengeStatus::challengeId, orm::Key::Primary},
                                 {"viewed", &ChallengeStatus::viewed},
                                 {"addFavoriteShowed", &ChallengeStatus::addFavoriteShowed},
                                 {"SendMessageShowed", &ChallengeStatus::SendMessageShowed},
                             });
    return table;
}
