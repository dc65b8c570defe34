/*
 * Declares private request handlers that share one database reference, a player store and a
 * throttle; being private, they can be named for the router only from inside the class.
 */
#pragma once

#include "backend/api/Router.h"
#include "backend/store/Players.h"
#include "backend/store/Throttle.h"

namespace backend {

/// The calls about players: profiles, opponents, scores and leaderboards.
class Users {
public:
    Users(Router& router, Database& database);

private:
    Reply create(const Request& request);
    Reply logIn(const Request& request);
    Reply update(const Request& request);
    Reply find(const Request& request);
    Reply erase(const Request& request);
    Reply randomOpponent(const Request& request);
    Reply duelLeaderboard(const Request& request);
    Reply courseLeaderboard(const Request& request);
    Reply increaseScore(const Request& request);

    // Held by reference, so the database must outlive this object.
    Database& _database;
    Players _players;
    Throttle _createdByAddress;
};

} // namespace backend
