/*
 * Defines the vocabulary of the ad code; `AdType` and `Advertiser` must count up from 0 without
 * gaps, because their values index the arrays of texts.
 */
#pragma once

#include <QString>

enum class AB_Group_Name { None = -1 };

QString toText(AB_Group_Name group);

namespace Quorvin {

enum class AdType { Rewarded, Interstitial, Banner };
enum class Placement { All };
enum class Advertiser { None, Admob, OrlanAds };

QString toText(AdType type);
QString toText(Placement placement);
QString toText(Advertiser advertiser);

} // namespace Quorvin
