#pragma once

#include "engine/scene/Owner.h"
#include "engine/scene/Shared.h"
#include "services/ads/AdConfig.h"

struct AdError;

namespace Quorvin {

/// Starts the ad network of the learner's region, keeps its ads loaded, and shows one on request.
class AdsController : public Owner, public Shared<AdsController> {
public:
    AdsController();

    /// Needs the region to be known.
    Routine Init();

    /// Start it on the `Session`, which outlives any window. Exactly one of the actions runs: `errorAd` when there is
    /// no internet or the ad failed to show, else `successAd`, also when there was no ad to show.
    Routine ShowAd(AdType adType, Placement placement, AB_Group_Name abGroup, std::function<void()> successAd,
                   std::function<void()> errorAd);

    bool IsAdsEnabled() const { return adsEnabled; }
    static bool IsAdPopupShownToday();
    Advertiser GetCurrentAdvertiser() const;

    /// Asks the second network for an ad unit, whether or not the tree holds it.
    void loadOrlanAd(const QString& id);

private:
    /// What was asked for, and whom to answer.
    struct Request {
        Placement placement;
        AB_Group_Name abGroup;
        Ad* ad;
        std::function<void()> successAd;
        std::function<void()> errorAd;
    };

    void initOrlan();
    void initAdmob();

    Ad* GetAd(AdType adType, Advertiser advertiser, Placement placement, AB_Group_Name abGroup);
    Ad* GetAdById(const QString& id);
    std::vector<Ad*> allAds();

    void LoadAds();
    void load(Ad& ad);
    void loadAdmobAd(Ad& ad);
    Routine WaitForLoad(const Ad* ad) const;

    void show(const Request& request);
    void adShown(const Request& request);
    void adNotShown(const Request& request, const AdError& error);

    bool adsEnabled;
    Advertiser ruAdType;
    /// Never changes shape, so pointers to its ads stay good.
    std::vector<AdConfig> adConfigs;
    int adLoadWaitTimeSec;
    bool inited = false;
};

} // namespace Quorvin
