#include "storage/TryStoring.h"

#include "engine/core/Log.h"
#include "storage/DBController.h"
#include "storage/orm/Connection.h"

bool tryStoring(const std::function<void()>& writes)
{
    try {
        DBController::Instance()->inTransaction(writes);
        return true;
    } catch (const std::exception& error) {
        if (!orm::meansNoRoom(error))
            throw;
        Log::error("Progress | not stored | {0}", error);
        return false;
    }
}
