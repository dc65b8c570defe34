#include "server/geo/GeoInfo.h"

#include "server/http/WireJson.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

using WireJson::Json;
using WireJson::memberOrNull;

namespace {

using namespace Quorvin;

void fill(const Json& from, Continent& to);
void fill(const Json& from, Region& to);
void fill(const Json& from, Language& to);
void fill(const Json& from, Flag& to);
void fill(const Json& from, Country& to);
void fill(const Json& from, Location& to);
void fill(const Json& from, Negative& to);
void fill(const Json& from, Positive& to);
void fill(const Json& from, Format& to);
void fill(const Json& from, Currency& to);
void fill(const Json& from, TimeZone& to);
void fill(const Json& from, Connection& to);
void fill(const Json& from, Carrier& to);
void fill(const Json& from, Company& to);
void fill(const Json& from, Security& to);
void fill(const Json& from, Device& to);
void fill(const Json& from, Engine& to);
void fill(const Json& from, Os& to);
void fill(const Json& from, UserAgent& to);

void read(const Json& object, const char* key, QString& to)
{
    if (const Json& value = memberOrNull(object, key); value.is_string())
        to = QString::fromStdString(value.get<std::string>());
}

void read(const Json& object, const char* key, int& to)
{
    if (const Json& value = memberOrNull(object, key); value.is_number_integer())
        to = value.get<int>();
}

void read(const Json& object, const char* key, double& to)
{
    if (const Json& value = memberOrNull(object, key); value.is_number())
        to = value.get<double>();
}

void read(const Json& object, const char* key, bool& to)
{
    if (const Json& value = memberOrNull(object, key); value.is_boolean())
        to = value.get<bool>();
}

void read(const Json& object, const char* key, DateTime& to)
{
    QString text;
    read(object, key, text);
    if (const QDateTime time = QDateTime::fromString(text, Qt::ISODate); time.isValid())
        to = DateTime::fromQt(time);
}

/// For a member that the service fills with values of any kind.
void readAny(const Json& object, const char* key, QString& to)
{
    if (const Json& value = memberOrNull(object, key); !value.is_null())
        to = value.is_string() ? QString::fromStdString(value.get<std::string>()) : WireJson::write(value);
}

void read(const Json& object, const char* key, std::vector<QString>& to)
{
    for (const Json& element : memberOrNull(object, key)) {
        if (element.is_string())
            to.push_back(QString::fromStdString(element.get<std::string>()));
    }
}

template <class Record>
void read(const Json& object, const char* key, Record& to)
{
    if (const Json& value = memberOrNull(object, key); value.is_object())
        fill(value, to);
}

template <class Record>
void read(const Json& object, const char* key, std::vector<Record>& to)
{
    for (const Json& element : memberOrNull(object, key)) {
        if (element.is_object())
            fill(element, to.emplace_back());
    }
}

void fill(const Json& from, Continent& to)
{
    read(from, "code", to.Code);
    read(from, "name", to.Name);
}

void fill(const Json& from, Region& to)
{
    read(from, "code", to.Code);
    read(from, "name", to.Name);
}

void fill(const Json& from, Language& to)
{
    read(from, "code", to.Code);
    read(from, "name", to.Name);
    read(from, "native", to.Native);
}

void fill(const Json& from, Flag& to)
{
    read(from, "emoji", to.Emoji);
    read(from, "emoji_unicode", to.EmojiUnicode);
    read(from, "emojitwo", to.Emojitwo);
    read(from, "noto", to.Noto);
    read(from, "twemoji", to.Twemoji);
    read(from, "wikimedia", to.Wikimedia);
}

void fill(const Json& from, Country& to)
{
    read(from, "area", to.Area);
    read(from, "borders", to.Borders);
    read(from, "calling_code", to.CallingCode);
    read(from, "capital", to.Capital);
    read(from, "code", to.Code);
    read(from, "name", to.Name);
    read(from, "population", to.Population);
    read(from, "population_density", to.PopulationDensity);
    read(from, "flag", to.Flag);
    read(from, "languages", to.Languages);
    read(from, "tld", to.Tld);
}

void fill(const Json& from, Location& to)
{
    read(from, "continent", to.Continent);
    read(from, "country", to.Country);
    read(from, "region", to.Region);
    read(from, "city", to.City);
    read(from, "postal", to.Postal);
    read(from, "latitude", to.Latitude);
    read(from, "longitude", to.Longitude);
    read(from, "language", to.Language);
    read(from, "in_eu", to.InEu);
}

void fill(const Json& from, Negative& to)
{
    read(from, "prefix", to.Prefix);
    read(from, "suffix", to.Suffix);
}

void fill(const Json& from, Positive& to)
{
    read(from, "prefix", to.Prefix);
    read(from, "suffix", to.Suffix);
}

void fill(const Json& from, Format& to)
{
    read(from, "negative", to.Negative);
    read(from, "positive", to.Positive);
}

void fill(const Json& from, Currency& to)
{
    read(from, "code", to.Code);
    read(from, "name", to.Name);
    read(from, "name_native", to.NameNative);
    read(from, "plural", to.Plural);
    read(from, "plural_native", to.PluralNative);
    read(from, "symbol", to.Symbol);
    read(from, "symbol_native", to.SymbolNative);
    read(from, "format", to.Format);
}

void fill(const Json& from, TimeZone& to)
{
    read(from, "id", to.Id);
    read(from, "abbreviation", to.Abbreviation);
    read(from, "current_time", to.CurrentTime);
    read(from, "name", to.Name);
    read(from, "offset", to.Offset);
    read(from, "in_daylight_saving", to.InDaylightSaving);
}

void fill(const Json& from, Connection& to)
{
    read(from, "asn", to.Asn);
    read(from, "domain", to.Domain);
    read(from, "organization", to.Organization);
    read(from, "route", to.Route);
    read(from, "type", to.Type);
}

void fill(const Json& from, Carrier& to)
{
    readAny(from, "name", to.Name);
    readAny(from, "mcc", to.Mcc);
    readAny(from, "mnc", to.Mnc);
}

void fill(const Json& from, Company& to)
{
    readAny(from, "domain", to.Domain);
    read(from, "name", to.Name);
    read(from, "type", to.Type);
}

void fill(const Json& from, Security& to)
{
    read(from, "is_abuser", to.IsAbuser);
    read(from, "is_attacker", to.IsAttacker);
    read(from, "is_bogon", to.IsBogon);
    read(from, "is_cloud_provider", to.IsCloudProvider);
    read(from, "is_proxy", to.IsProxy);
    read(from, "is_relay", to.IsRelay);
    read(from, "is_tor", to.IsTor);
    read(from, "is_tor_exit", to.IsTorExit);
    read(from, "is_anonymous", to.IsAnonymous);
    read(from, "is_threat", to.IsThreat);
}

void fill(const Json& from, Device& to)
{
    read(from, "brand", to.Brand);
    read(from, "name", to.Name);
    read(from, "type", to.Type);
}

void fill(const Json& from, Engine& to)
{
    read(from, "name", to.Name);
    read(from, "type", to.Type);
    read(from, "version", to.Version);
    read(from, "version_major", to.VersionMajor);
}

void fill(const Json& from, Os& to)
{
    read(from, "name", to.Name);
    read(from, "type", to.Type);
    read(from, "version", to.Version);
}

void fill(const Json& from, UserAgent& to)
{
    read(from, "header", to.Header);
    read(from, "name", to.Name);
    read(from, "type", to.Type);
    read(from, "version", to.Version);
    read(from, "version_major", to.VersionMajor);
    read(from, "device", to.Device);
    read(from, "engine", to.Engine);
    read(from, "os", to.Os);
}

} // namespace

std::optional<GeoInfo> Quorvin::readGeoInfo(const QString& text)
{
    const Json reply = WireJson::parse(text);
    if (!reply.is_object())
        return std::nullopt;
    GeoInfo place;
    read(reply, "ip", place.Ip);
    read(reply, "type", place.Type);
    readAny(reply, "hostname", place.Hostname);
    read(reply, "carrier", place.Carrier);
    read(reply, "company", place.Company);
    read(reply, "connection", place.Connection);
    read(reply, "currency", place.Currency);
    read(reply, "location", place.Location);
    read(reply, "security", place.Security);
    read(reply, "time_zone", place.TimeZone);
    read(reply, "user_agent", place.UserAgent);
    return place;
}
