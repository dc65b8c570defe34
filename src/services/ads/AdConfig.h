#pragma once

#include "services/ads/AdTypes.h"

#include <QVariant>

#include <vector>

namespace Quorvin {

/// One ad unit of a network.
struct Ad {
    QString Id;
    Quorvin::Advertiser Advertiser = Advertiser::None;
    Quorvin::AdType AdType = AdType::Rewarded;
    bool IsLoaded = false;
};

/// The ads for one test group of learners.
struct MediationConfig {
    AB_Group_Name AB_Group = AB_Group_Name::None;
    std::vector<Ad> Android_Ads;
};

/// The ads for one place in the app.
struct AdConfig {
    Quorvin::Placement Placement = Placement::All;
    std::vector<MediationConfig> MediationConfigs;

    /// Reads the tree as the build settings hold it. An entry with a name that means nothing is logged and left out.
    static std::vector<AdConfig> readTree(const QVariant& setting);
};

} // namespace Quorvin
