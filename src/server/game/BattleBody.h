#pragma once

#include "server/http/WireJson.h"

struct ChallengesInfo;

/// What the app sends to create a battle and to store each move: the columns that the server keeps of it, and the
/// whole duel as text.
WireJson::Json battleBody(const ChallengesInfo& challenge);
