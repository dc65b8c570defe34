#pragma once

#include "backend/api/Router.h"
#include "backend/store/Players.h"

namespace backend {

/// The call that takes error reports and support logs. Only the newest are kept.
class Reports {
public:
    Reports(Router& router, Database& database, int bytesKept);

private:
    Reply add(const Request& request);

    Database& _database;
    Players _players;
    int _bytesKept;
};

} // namespace backend
