/*
 * Fills three slots of `StorageHooks` with functions of the server's client; a report given to the
 * first is logged before it is sent on.
 */
#include "server/ServerHooks.h"

#include "engine/core/Log.h"
#include "server/game/ServerConnector.h"
#include "server/geo/GeoLocation.h"
#include "server/http/Crypt.h"
#include "storage/StorageHooks.h"

void fillServerHooks()
{
    StorageHooks::reportToServer.fill([](const QString& report) {
        Log::write(LogType::Log, report);
        ServerConnector::sendEventToOurServer(report);
    });
    StorageHooks::isRuRegion.fill(GeoLocation::IsRuRegion);
    StorageHooks::decodeScrambledNumber.fill(Crypt::DecodeL);
}
