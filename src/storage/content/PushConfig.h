#pragma once

#include "engine/scene/Shared.h"
#include "storage/records/PushesEngTable.h"

#include <memory>
#include <vector>

namespace orm {
class Connection;
}

/// The reminder database: which kinds of reminder there are, and when each is sent.
class PushConfig : public Shared<PushConfig> {
public:
    /// Opens the writable copy, which is renewed first if need be.
    PushConfig();
    ~PushConfig();

    /// Every kind of reminder, in the table's order.
    std::vector<PushesEngTable> getAllPushesParam() const;

private:
    static QString DatabasePath();

    std::unique_ptr<orm::Connection> conn;
};
