/*
 * Gives the ad enums their texts, which settings are matched against and analytics report; the
 * arrays are indexed by enumerator value, so their order must follow the enums.
 */
#include "services/ads/AdTypes.h"

#include <array>

QString toText(AB_Group_Name)
{
    return "None";
}

namespace Quorvin {

QString toText(AdType type)
{
    return std::array{"Rewarded", "Interstitial", "Banner"}[int(type)];
}

QString toText(Placement)
{
    return "All";
}

QString toText(Advertiser advertiser)
{
    return std::array{"None", "Admob", "OrlanAds"}[int(advertiser)];
}

} // namespace Quorvin
