/*
 * Turns the nested lists of the settings into typed ad configurations, from placement to test
 * group to single ad. The three levels share `readList`, which catches an error at the level of
 * the entry that raised it. A bad ad therefore costs only itself, while an unknown placement or
 * group takes everything beneath it along.
 */
#include "services/ads/AdConfig.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Quorvin {
namespace {

// Compares texts exactly, case included, and only with the members passed in. A missing key reads
// as "" and throws like a wrong name; "None" is refused as an advertiser because `readAd` does not
// list it.
template <class Enum>
Enum member(const QVariantMap& entry, const QString& key, std::initializer_list<Enum> members)
{
    const QString name = entry[key].toString();
    for (const Enum candidate : members) {
        if (toText(candidate) == name)
            return candidate;
    }
    throw Error(formatText("unknown {0} \"{1}\"", key, name));
}

template <class Entry>
std::vector<Entry> readList(const QVariant& list, Entry (*read)(const QVariantMap&))
{
    std::vector<Entry> entries;
    for (const QVariant& entry : list.toList()) {
        try {
            entries.push_back(read(entry.toMap()));
        } catch (const Error& error) {
            Log::error("AdsController | ads.configs | {0}", error);
        }
    }
    return entries;
}

Ad readAd(const QVariantMap& entry)
{
    return {entry["Id"].toString(), member(entry, "Advertiser", {Advertiser::Admob, Advertiser::OrlanAds}),
            member(entry, "AdType", {AdType::Rewarded, AdType::Interstitial, AdType::Banner})};
}

MediationConfig readMediation(const QVariantMap& entry)
{
    return {member(entry, "AB_Group", {AB_Group_Name::None}), readList(entry["Android_Ads"], readAd)};
}

AdConfig readConfig(const QVariantMap& entry)
{
    return {member(entry, "Placement", {Placement::All}), readList(entry["MediationConfigs"], readMediation)};
}

} // namespace

std::vector<AdConfig> AdConfig::readTree(const QVariant& setting)
{
    return readList(setting, readConfig);
}

} // namespace Quorvin
