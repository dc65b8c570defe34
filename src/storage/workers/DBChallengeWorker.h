#pragma once

#include "storage/records/ChallengeStatus.h"
#include "storage/workers/DBWorker.h"

#include <optional>

/// What the learner has been shown about each duel, by the duel's local id.
class DBChallengeWorker : public DBWorker {
public:
    using DBWorker::DBWorker;

    bool containsChallenge(const QString& id) const;

    /// The duel's result, or the notice of its last change, has been seen.
    bool isChellengeViewed(const QString& id) const;
    void setChellengeViewed(const QString& id, bool viewed);
    /// The offer to add the opponent to the favourites was shown.
    bool isAddFavoritShowedFor(const QString& id) const;
    void setAddFavoritShowedFor(const QString& id);
    /// The offer to send the opponent a message was shown.
    bool isSendMessageShowedFor(const QString& id) const;
    void setSendMessageShowedFor(const QString& id);

private:
    std::optional<ChallengeStatus> find(const QString& id) const;
    bool flag(const QString& id, bool ChallengeStatus::* field) const;
    void setFlag(const QString& id, bool ChallengeStatus::* field, bool value);
};
