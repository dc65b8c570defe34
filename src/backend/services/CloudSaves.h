#pragma once

#include "backend/api/Router.h"
#include "backend/store/Players.h"
#include "backend/store/SaveRoom.h"

namespace backend {

/// The calls that keep each user's latest save. To the server a save is just bytes.
class CloudSaves {
public:
    CloudSaves(Router& router, Database& database, SaveRoom& room);

private:
    Reply upload(const Request& request);
    Reply describe(const Request& request);
    Reply download(const Request& request);

    Database& _database;
    SaveRoom& _room;
    Players _players;
};

} // namespace backend
