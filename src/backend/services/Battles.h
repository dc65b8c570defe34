#pragma once

#include "backend/api/Router.h"
#include "backend/services/DuelStates.h"
#include "backend/store/Players.h"
#include "backend/store/RecordRoom.h"

namespace backend {

class JsonBody;

/// The calls that keep duels and rating battles. The apps apply the rules; the server stores each record unchanged,
/// tells the other player, and settles the result once.
class Battles {
public:
    Battles(Router& router, Database& database, RecordRoom& room);

private:
    Reply create(const Request& request);
    Reply store(const Request& request);
    Reply find(const Request& request);
    Reply listOfUser(const Request& request);
    Reply erase(const Request& request);

    struct Battle;
    /// Refuses a record longer than any duel makes, and one that its address has no room for.
    Battle read(const JsonBody& body, const Request& request, int replacedBattle = 0);
    Battle load(int id);
    void settle(const Battle& battle, const JsonBody& record);
    static std::optional<Push> eventFor(duel::Side side, const Battle& battle);

    Database& _database;
    RecordRoom& _room;
    Players _players;
};

} // namespace backend
