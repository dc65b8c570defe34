#include "server/geo/GeoLocation.h"

#include "engine/core/Log.h"
#include "platform/BuildSettings.h"
#include "platform/net/Network.h"
#include "server/accounts/QuorvinServer.h"
#include "server/http/WireJson.h"
#include "storage/DBBehaviour.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace {

void store(const QString& reply)
{
    constexpr int indentation = 2;
    const WireJson::Json place = WireJson::parse(reply);
    if (place.is_discarded())
        Log::info("GetGeoString | API Limit reached 1");
    else
        sw().setGeoInfo(QString::fromStdString(place.dump(indentation)));
}

} // namespace

Routine GeoLocation::Init()
{
    const QString service = BuildSettings::instance().text("geolocation.url");
    if (service.isEmpty() || !Network::instance().isReachable(QUrl(service).host()) || GeoExists())
        co_return;
    const QString key = QUrl::toPercentEncoding(BuildSettings::instance().text("geolocation.key"));
    co_await Quorvin::QuorvinServer::GetText(service + "?key=" + key, store,
                                             [] { Log::info("GetGeoString | API Limit reached 2"); });
}

std::optional<Quorvin::GeoInfo> GeoLocation::GetGeoInfo()
{
    const QString cached = sw().GeoInfo();
    return cached.isEmpty() ? std::nullopt : Quorvin::readGeoInfo(cached);
}

bool GeoLocation::GeoExists()
{
    return GetGeoInfo().has_value();
}

bool GeoLocation::IsRuRegion()
{
    const auto place = GetGeoInfo();
    return place && place->Location.Country.Code == "RU";
}
