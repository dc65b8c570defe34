#pragma once

#include "engine/scene/Routine.h"
#include "server/geo/GeoInfo.h"

/// Where the device is, asked of a web service once and then kept for good.
namespace GeoLocation {

/// Ends at once when the place is known, the device is offline or the build names no service.
Routine Init();

std::optional<Quorvin::GeoInfo> GetGeoInfo();
bool GeoExists();
/// Decides the ad network, VK in place of Facebook, and the fallback language.
bool IsRuRegion();

} // namespace GeoLocation
