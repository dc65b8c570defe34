/*
 * Declares the chat's handlers, which stay private because the constructor hands them to the
 * router.
 */
#pragma once

#include "backend/api/Router.h"
#include "backend/store/Players.h"
#include "backend/store/RecordRoom.h"

namespace backend {

/// The calls of the one-to-one chat.
class Chat {
public:
    Chat(Router& router, Database& database, RecordRoom& room);

private:
    Reply send(const Request& request);
    Reply unreadSenders(const Request& request);
    Reply markSeen(const Request& request);
    Reply conversation(const Request& request);

    // Held by reference, so the database and the room must outlive this object.
    Database& _database;
    RecordRoom& _room;
    Players _players;
};

} // namespace backend
