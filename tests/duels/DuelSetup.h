#pragma once

#include "duels/PVPController.h"
#include "engine/core/Clock.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/records/UserInfo.h"
#include "support/AppDriver.h"

/// Players and duels for the tests of the duel windows.
namespace DuelSetup {

/// Someone whom the app's server does not know.
inline UserInfo stranger(const QString& name)
{
    static int lastId = 700'000;
    UserInfo user;
    user.serverId = ++lastId;
    user.playerName = name;
    user.userAvatar = "avatar_fox";
    user.OreolId = 2;
    user.learned_words = 120;
    user.examCount = 3;
    return user;
}

/// A duel as a fetch of the list brings it, with the learner as player 1 unless `learnerIsSecond`. A finished one
/// counts as seen, so that no result pops up over the window under test.
inline ChallengePtr addDuel(const UserInfo& opponent, StateType state, bool learnerIsSecond = false,
                            double hoursAgo = 1)
{
    static int lastServerId = 900'000;
    ChallengesInfo duel = PVPController::initAndGetNewChallenge(opponent, learnerIsSecond);
    duel.serverId = ++lastServerId;
    duel.stateType = state;
    duel.lastChangeTime = Clock::utcNow().addHours(-hoursAgo);
    PVPController::instance().AddChallenge(duel);
    const ChallengePtr added = PVPController::instance().getChallengeByServerId(duel.serverId);
    if (!added->isCurrent())
        challengeWorker().setChellengeViewed(added->id, true);
    return added;
}

/// Lets the app act for a moment as another user of the same server.
inline void actAs(AppDriver& app, int serverId, const std::function<void()>& action)
{
    const int own = sw().getServerId();
    sw().setServerUserId(serverId);
    action();
    app.runFor(1);
    sw().setServerUserId(own);
}

/// Registers another player on the app's server, who then counts as online.
inline UserInfo registerPlayer(AppDriver& app, const QString& name)
{
    const QString ownName = sw().getPlayerName();
    sw().setPlayerName(name);
    int id = 0;
    ServerConnector::createUser([&id](int made, WWWError) { id = made; });
    app.runUntil([&id] { return id != 0; });
    sw().setPlayerName(ownName);
    UserInfo user = stranger(name);
    user.serverId = id;
    user.userAvatar = sw().getPlayerAvatar();
    return user;
}

} // namespace DuelSetup
