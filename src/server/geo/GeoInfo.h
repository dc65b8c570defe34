#pragma once

#include <QString>

namespace Quorvin {

/// A country as the geolocation service names it.
struct Country {
    /// Two capital letters.
    QString Code;
    QString Name;
};

/// A part of a country.
struct Region {
    QString Name;
};

/// Where the device is.
struct Location {
    Quorvin::Country Country;
    Quorvin::Region Region;
};

/// What the app reads of the geolocation service's reply. Whatever the reply lacks is empty.
struct GeoInfo {
    Quorvin::Location Location;
};

} // namespace Quorvin
