/*
 * Keeps the reachability of the account server in the preferences as 1 or 0. It counts as
 * reachable until something is stored.
 */
#include "app/base/Constants.h"

#include "engine/core/Log.h"
#include "engine/scene/Preferences.h"

namespace Quorvin::PrefsConstants {

bool QuorvinServerAvaliable()
{
    return Preferences::getInt(QUORVIN_SERVER_AVALIABLE, 1) != 0;
}

void setQuorvinServerAvaliable(bool available)
{
    Log::info(available ? "PrefsConstants | QUORVIN_SERVER_AVALIABLE"
                        : "PrefsConstants | QUORVIN_SERVER_NOT_AVALIABLE");
    Preferences::setInt(QUORVIN_SERVER_AVALIABLE, available ? 1 : 0);
}

} // namespace Quorvin::PrefsConstants
