#include "storage/TryStoring.h"

#include "engine/core/Log.h"
#include "storage/DBController.h"
#include "storage/StorageHooks.h"
#include "storage/orm/Connection.h"

namespace {

/// The flows under way that have their own message for a failure; all of them run on the main thread.
int flowsWithOwnMessage = 0;

} // namespace

bool tryStoring(const std::function<void()>& writes)
{
    try {
        DBController::Instance()->inTransaction(writes);
        StorageHooks::progressKept();
        return true;
    } catch (const std::exception& error) {
        if (!orm::meansNoRoom(error))
            throw;
        Log::error("Progress | not stored | {0}", error);
        return false;
    }
}

OwnFailureMessage::OwnFailureMessage()
{
    ++flowsWithOwnMessage;
}

OwnFailureMessage::~OwnFailureMessage()
{
    --flowsWithOwnMessage;
}

bool OwnFailureMessage::noticeIsDue()
{
    return flowsWithOwnMessage == 0;
}
