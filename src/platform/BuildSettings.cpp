/*
 * Reads the default settings from a JSON resource and lets later JSON replace some of them. Nested
 * objects are flattened into one sorted map with dotted keys, and lookups, type checks and group
 * tests work on that map. An override is first compared with the present settings, then merged
 * into a copy whose values are checked, and the copy takes over at the end. Failures are thrown as
 * Error with a message that names the setting where there is one.
 */
#include "platform/BuildSettings.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/scene/Application.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>

namespace {

constexpr double secondsInADay = 24 * 60 * 60;
constexpr int highestPort = 65535;

/// A number that a setting may take, both ends included unless said otherwise.
struct Range {
    const char* key;
    double lowest;
    double highest;
    bool whole;
    // Makes the lower end itself forbidden: a time-out of 0 is refused, while 0.1 passes.
    bool lowestExcluded = false;
};

constexpr Range ranges[] = {
    {"timeouts.request", 0, secondsInADay, false, true}, {"timeouts.transfer", 0, secondsInADay, false, true},
    {"timeouts.startUp", 0, secondsInADay, false, true}, {"server.pushPort", 0, highestPort, true},
    {"ads.loadWaitSeconds", 0, secondsInADay, true},
};

/// Host names with an optional port: the app chooses the scheme itself.
constexpr const char* hosts[] = {"server.host", "server.testHost", "server.pushHost", "server.versionHost"};
/// Settings that are whole web addresses.
constexpr const char* webAddresses[] = {"geolocation.url", "translation.url", "signIn.vkOAuthSite", "probe.site"};

// Words the limits for the error message, such as "a number above 0 to 86400". QString::number
// keeps six significant digits, so a limit of a million would read "1e+06".
QString numberRule(const Range& range)
{
    const QString lowest = (range.lowestExcluded ? "above " : "from ") + QString::number(range.lowest);
    return QString(range.whole ? "a whole number " : "a number ") + lowest + " to " + QString::number(range.highest);
}

bool isWithin(const Range& range, double number)
{
    const bool aboveLowest = range.lowestExcluded ? number > range.lowest : number >= range.lowest;
    // Whole numbers are recognised by value, not by type: 80.0 passes for a port and 80.5 does
    // not.
    return aboveLowest && number <= range.highest && (!range.whole || number == std::floor(number));
}

/// Throws, naming the setting, for a value that the app could not work with.
void checkValues(const QVariantMap& values)
{
    for (const Range& range : ranges) {
        // A value that cannot be converted to a number counts as 0 here, which the ranges with an
        // excluded lower end refuse.
        if (!isWithin(range, values[range.key].toDouble()))
            throw Error(formatText("the setting \"{0}\" takes {1}", range.key, numberRule(range)));
    }
    for (const char* key : hosts) {
        const QString host = values[key].toString();
        if (!host.isEmpty() && (host.contains("://") || QUrl("http://" + host).host().isEmpty()))
            throw Error(formatText("the setting \"{0}\" takes a host name with an optional port, such as "
                                   "\"example.org:41713\", without \"http://\"",
                                   key));
    }
    for (const char* key : webAddresses) {
        // Strict parsing leaves the address empty when it holds characters that a URL may not, so
        // the host test below catches those too.
        const QUrl address(values[key].toString(), QUrl::StrictMode);
        const bool isWeb = address.scheme() == "http" || address.scheme() == "https";
        if (!values[key].toString().isEmpty() && (!isWeb || address.host().isEmpty()))
            throw Error(formatText("the setting \"{0}\" takes an address that starts with \"https://\" or "
                                   "\"http://\"",
                                   key));
    }
}

// Turns {"server": {"host": "a"}} into "server.host" = "a". Arrays stay whole as one value, and an
// empty object leaves no key at all, so as an override it changes nothing.
void flatten(const QJsonObject& object, const QString& prefix, QVariantMap& values)
{
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member->isObject())
            flatten(member->toObject(), prefix + member.key() + '.', values);
        else
            values[prefix + member.key()] = member->toVariant();
    }
}

QVariantMap parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Valid JSON such as [1] has no parse error to report, hence the message of its own.
    if (!document.isObject())
        throw Error(error.error == QJsonParseError::NoError ? "not a JSON object" : error.errorString());
    QVariantMap values;
    flatten(document.object(), {}, values);
    return values;
}

} // namespace

BuildSettings::BuildSettings() : _values(parse(Application::readResource("Configs/build_config.json"))) {}

void BuildSettings::overrideWith(const QByteArray& json)
{
    const QVariantMap overrides = parse(json);
    for (const QString& key : overrides.keys()) {
        // Catches a plain value given to a group, as in {"server": 5}; without this the message
        // would claim that there is no such setting.
        if (!_values.contains(key) && isGroup(key))
            throw Error("the setting \"" + key + "\" takes an object");
        // An object given to a plain setting flattens into keys below it.
        const QString setting = settingAbove(key).value_or(key);
        // The first test must come first: a key below a plain setting is not in the map, so
        // value() would throw about the longer key. Types are compared as JSON types, in which 30
        // and 2.5 are both numbers although their QVariant types differ. An unknown key ends in
        // the exception from value().
        if (setting != key ||
            QJsonValue::fromVariant(overrides[key]).type() != QJsonValue::fromVariant(value(key)).type())
            throw Error("the setting \"" + setting + "\" has a value of the wrong type");
    }
    // Working on a copy keeps the old settings intact if a check throws. The merged map is
    // checked, so defaults that were not overridden must pass as well.
    QVariantMap values = _values;
    values.insert(overrides);
    checkValues(values);
    _values = std::move(values);
}

bool BuildSettings::isGroup(const QString& key) const
{
    // In sorted order, the first key not below "server." begins with that prefix if one does at
    // all, so a single lookup is enough.
    const auto following = _values.lowerBound(key + '.');
    return following != _values.end() && following.key().startsWith(key + '.');
}

std::optional<QString> BuildSettings::settingAbove(const QString& key) const
{
    // Tries the shortest prefix first: for "server.host.name" that is "server", then
    // "server.host". The key itself is not tried.
    for (qsizetype dot = key.indexOf('.'); dot >= 0; dot = key.indexOf('.', dot + 1)) {
        if (_values.contains(key.left(dot)))
            return key.left(dot);
    }
    return std::nullopt;
}

QVariant BuildSettings::value(const QString& key) const
{
    if (!_values.contains(key))
        throw Error("there is no setting \"" + key + '"');
    return _values[key];
}
