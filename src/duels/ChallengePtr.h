#pragma once

#include <memory>

struct ChallengesInfo;

/// A match of the duel controller's list. A newer copy from the server is written into the same record, and the record
/// stays readable after it has left the list.
using ChallengePtr = std::shared_ptr<ChallengesInfo>;
