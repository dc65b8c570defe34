#pragma once

#include "backend/api/Router.h"
#include "backend/store/Players.h"
#include "backend/store/SaveRoom.h"
#include "backend/store/Throttle.h"

namespace backend {

/// The calls that keep a save under a short code, for another device or for support.
class Transfers {
public:
    Transfers(Router& router, Database& database, SaveRoom& room, int deviceLimit);

    /// For the timer: removes the codes that have expired, so that their room comes back even while every upload is
    /// refused.
    void forgetExpired();

private:
    Reply upload(const Request& request);
    Reply clientVersion(const Request& request);
    Reply download(const Request& request);
    Reply downloadForSupport(const Request& request);

    enum class Purpose { Device, Support };
    int transferBehind(const Request& request, Purpose purpose);
    void admitDevice(int transferId, const std::string& device);
    Reply saveOf(int transferId);

    Database& _database;
    SaveRoom& _room;
    Players _players;
    int _deviceLimit;
    Throttle _misses;
};

} // namespace backend
