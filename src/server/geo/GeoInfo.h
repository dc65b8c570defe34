#pragma once

#include "engine/core/DateTime.h"

#include <QString>

#include <vector>

/// The geolocation service's reply as it is cached. The app reads only the country and the region; the rest is kept
/// because the whole reply is. Whatever the reply lacks, or holds in another form, stays empty. A member that the
/// service fills with values of any kind holds their JSON text.
namespace Quorvin {

struct Continent {
    QString Code;
    QString Name;
};

struct Region {
    QString Code;
    QString Name;
};

struct Language {
    QString Code;
    QString Name;
    QString Native;
};

/// Pictures of the flag, by the set they come from.
struct Flag {
    QString Emoji;
    QString EmojiUnicode;
    QString Emojitwo;
    QString Noto;
    QString Twemoji;
    QString Wikimedia;
};

/// A country as the geolocation service names it.
struct Country {
    int Area = 0;
    std::vector<QString> Borders;
    QString CallingCode;
    QString Capital;
    /// Two capital letters.
    QString Code;
    QString Name;
    int Population = 0;
    double PopulationDensity = 0;
    Quorvin::Flag Flag;
    std::vector<Language> Languages;
    QString Tld;
};

/// Where the device is.
struct Location {
    Quorvin::Continent Continent;
    Quorvin::Country Country;
    Quorvin::Region Region;
    QString City;
    QString Postal;
    double Latitude = 0;
    double Longitude = 0;
    Quorvin::Language Language;
    bool InEu = false;
};

/// What stands before and after an amount.
struct Negative {
    QString Prefix;
    QString Suffix;
};

struct Positive {
    QString Prefix;
    QString Suffix;
};

struct Format {
    Quorvin::Negative Negative;
    Quorvin::Positive Positive;
};

struct Currency {
    QString Code;
    QString Name;
    QString NameNative;
    QString Plural;
    QString PluralNative;
    QString Symbol;
    QString SymbolNative;
    Quorvin::Format Format;
};

struct TimeZone {
    QString Id;
    QString Abbreviation;
    DateTime CurrentTime;
    QString Name;
    /// Seconds east of UTC.
    int Offset = 0;
    bool InDaylightSaving = false;
};

struct Connection {
    int Asn = 0;
    QString Domain;
    QString Organization;
    QString Route;
    QString Type;
};

/// The mobile network, when there is one.
struct Carrier {
    QString Name;
    QString Mcc;
    QString Mnc;
};

struct Company {
    QString Domain;
    QString Name;
    QString Type;
};

/// What the service suspects of the address.
struct Security {
    bool IsAbuser = false;
    bool IsAttacker = false;
    bool IsBogon = false;
    bool IsCloudProvider = false;
    bool IsProxy = false;
    bool IsRelay = false;
    bool IsTor = false;
    bool IsTorExit = false;
    bool IsAnonymous = false;
    bool IsThreat = false;
};

struct Device {
    QString Brand;
    QString Name;
    QString Type;
};

struct Engine {
    QString Name;
    QString Type;
    QString Version;
    QString VersionMajor;
};

struct Os {
    QString Name;
    QString Type;
    QString Version;
};

struct UserAgent {
    QString Header;
    QString Name;
    QString Type;
    QString Version;
    QString VersionMajor;
    Quorvin::Device Device;
    Quorvin::Engine Engine;
    Quorvin::Os Os;
};

struct GeoInfo {
    QString Ip;
    QString Type;
    QString Hostname;
    Quorvin::Carrier Carrier;
    Quorvin::Company Company;
    Quorvin::Connection Connection;
    Quorvin::Currency Currency;
    Quorvin::Location Location;
    Quorvin::Security Security;
    Quorvin::TimeZone TimeZone;
    Quorvin::UserAgent UserAgent;
};

/// Nothing unless the text is a JSON object.
std::optional<GeoInfo> readGeoInfo(const QString& text);

} // namespace Quorvin
