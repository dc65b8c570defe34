/*
 * Keeps the flags of each duel in one ChallengeStatus row, looked up by the duel's id. The public
 * getters and setters choose a member pointer and pass it to one shared reader or writer. A row is
 * inserted when a flag is first set, even to false.
 */
#include "storage/workers/DBChallengeWorker.h"

#include "storage/orm/Connection.h"

bool DBChallengeWorker::containsChallenge(const QString& id) const
{
    return find(id).has_value();
}

bool DBChallengeWorker::isChellengeViewed(const QString& id) const
{
    return flag(id, &ChallengeStatus::viewed);
}

void DBChallengeWorker::setChellengeViewed(const QString& id, bool viewed)
{
    setFlag(id, &ChallengeStatus::viewed, viewed);
}

bool DBChallengeWorker::isAddFavoritShowedFor(const QString& id) const
{
    return flag(id, &ChallengeStatus::addFavoriteShowed);
}

void DBChallengeWorker::setAddFavoritShowedFor(const QString& id)
{
    setFlag(id, &ChallengeStatus::addFavoriteShowed, true);
}

bool DBChallengeWorker::isSendMessageShowedFor(const QString& id) const
{
    return flag(id, &ChallengeStatus::SendMessageShowed);
}

void DBChallengeWorker::setSendMessageShowedFor(const QString& id)
{
    setFlag(id, &ChallengeStatus::SendMessageShowed, true);
}

std::optional<ChallengeStatus> DBChallengeWorker::find(const QString& id) const
{
    return conn.first<ChallengeStatus>("SELECT * FROM ChallengeStatuses WHERE challengeId=?", id);
}

bool DBChallengeWorker::flag(const QString& id, bool ChallengeStatus::* field) const
{
    // Without a row, the answer is the field's default, and nothing is written.
    return find(id).value_or(ChallengeStatus()).*field;
}

void DBChallengeWorker::setFlag(const QString& id, bool ChallengeStatus::* field, bool value)
{
    // The stored row is the starting point, so the other flags keep their values. Whether it
    // existed also decides between update and insert.
    const std::optional<ChallengeStatus> stored = find(id);
    ChallengeStatus status = stored.value_or(ChallengeStatus{.challengeId = id});
    status.*field = value;
    if (stored)
        conn.update(status);
    else
        conn.insert(status);
}
