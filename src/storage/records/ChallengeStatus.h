#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

/// What the learner has already been shown about one duel.
struct ChallengeStatus {
    /// The duel's local id.
    QString challengeId;
    bool viewed = false;
    bool addFavoriteShowed = false;
    bool SendMessageShowed = false;

    bool operator==(const ChallengeStatus&) const = default;
    static const orm::Table<ChallengeStatus>& table();
};
