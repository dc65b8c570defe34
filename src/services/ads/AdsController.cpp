/*
 * Prepares one ad network, keeps its ads loaded and shows them on request. `Init` starts the
 * network for the learner's region, waits for `inited` and loads that network's ads; `ShowAd`
 * picks an ad from the tree, waits for it if need be and passes it to `show`. The outcome comes
 * back through callbacks that report it, load the ad again and let the learner go on. The state
 * they share is `inited` and the `IsLoaded` flag of each ad in the tree.
 */
#include "services/ads/AdsController.h"

#include "app/base/TestDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/BuildSettings.h"
#include "platform/ads/AdNetworks.h"
#include "platform/net/Network.h"
#include "server/geo/GeoLocation.h"
#include "services/analytics/AnalyticsService.h"
#include "storage/DBBehaviour.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/PopupManager.h"

namespace Quorvin {
namespace {

using Outcome = const std::optional<AdError>&;

const QString anyRemoteHost;

// Callers may leave out either action, and calling an empty `std::function` would throw.
void run(const std::function<void()>& action)
{
    if (action)
        action();
}

// The table also decides what is logged: a pair that is not in it, such as a click on an Admob ad,
// passes silently.
void logMoment(const Ad& ad, AdMoment moment)
{
    static const std::map<std::pair<Advertiser, AdMoment>, const char*> handlerNames{
        {{Advertiser::Admob, AdMoment::Opened}, "AdmobOnRewardedShown"},
        {{Advertiser::Admob, AdMoment::Impression}, "AdmobOnAdDidRecordImpression"},
        {{Advertiser::Admob, AdMoment::Paid}, "AdmobOnPaidEvent"},
        {{Advertiser::Admob, AdMoment::RewardEarned}, "AdmobOnUserEarnedReward"},
        {{Advertiser::OrlanAds, AdMoment::Opened}, "OnOrlanAdsShowStart"},
        {{Advertiser::OrlanAds, AdMoment::Clicked}, "OnOrlanAdsShowClick"}};
    if (const auto name = handlerNames.find({ad.Advertiser, moment}); name != handlerNames.end())
        Log::info("AdsController | {0} | {1}", name->second, ad.Id);
}

void logClosed(const Ad& ad, bool watchedToEnd)
{
    if (ad.Advertiser == Advertiser::Admob)
        return Log::info("AdsController | AdmobOnAdClosed | {0}", ad.Id);
    Log::info("AdsController | OnOrlanAdsShowComplete\nplacementId: {0}\nshowCompletionState: {1}", ad.Id,
              watchedToEnd ? "COMPLETED" : "SKIPPED");
}

AnalyticsParams describe(const Ad& ad, Placement placement, AB_Group_Name abGroup)
{
    // This enum and its `toText` live outside the namespace, hence the leading `::`.
    return {{"ab_group", ::toText(abGroup)},
            {"ad_type", toText(ad.AdType)},
            {"ad_placement", toText(placement)},
            {"ad_id", ad.Id},
            {"date_time", Clock::now().toString()}};
}

// Any other name in the setting, or none, means Admob.
Advertiser russianAdvertiser()
{
    const QString name = BuildSettings::instance().text("ads.ruAdType");
    return name == toText(Advertiser::OrlanAds) ? Advertiser::OrlanAds : Advertiser::Admob;
}

} // namespace

// The tree is read once here. Pointers to its ads are handed around and held by callbacks, so the
// vectors must not be refilled or resized afterwards; the methods below change nothing in them but
// `IsLoaded`.
AdsController::AdsController()
    : adsEnabled(BuildSettings::instance().flag("ads.enabled")),
      ruAdType(russianAdvertiser()),
      adConfigs(AdConfig::readTree(BuildSettings::instance().value("ads.configs"))),
      adLoadWaitTimeSec(BuildSettings::instance().number("ads.loadWaitSeconds"))
{
}

// Compares calendar dates, not hours passed: a popup shown at 23:59 no longer counts two minutes
// later.
bool AdsController::IsAdPopupShownToday()
{
    return sw().AdPopupShowedDate() == Clock::now().date();
}

// Worked out anew at each call from the region. The setting matters only for the Russian region.
Advertiser AdsController::GetCurrentAdvertiser() const
{
    return GeoLocation::IsRuRegion() ? ruAdType : Advertiser::Admob;
}

// Starting

Routine AdsController::Init()
{
    if (!adsEnabled) {
        Log::info("AdsController | Init | (adsEnabled == false)");
        co_return;
    }
    if (GetCurrentAdvertiser() == Advertiser::OrlanAds)
        initOrlan();
    else
        initAdmob();
    // The network answers through a callback, which sets `inited` on success. The counter serves
    // the log alone, and loading starts only after the flag is set.
    for (int initTimer = 0; !inited; ++initTimer) {
        Log::info("AdsController | Wait for init {0} sec...", initTimer);
        co_await seconds(1);
    }
    LoadAds();
}

void AdsController::initOrlan()
{
    const AdNetworkSetup setup{.appId = BuildSettings::instance().text("ads.orlanAppId"),
                               .debugMode = TestDeviceChecker::IsTestDeivce()};
    const auto initialized = [this](Outcome error) {
        // An empty outcome means success. On an error `inited` stays false, and `ShowAd` then lets
        // the learner go on without an ad.
        if (error) {
            return Analytics::sendEvent(AnalyticsConstants::ORLAN_ADS_INIT_FAIL,
                                        {{"error", error->name}, {"message", error->message}});
        }
        inited = true;
        Log::info("AdsController | OnOrlanInitializationComplete");
    };
    Log::info("AdsController | OrlanAds Init");
    AdNetworks::instance().orlan().initialize(setup, guard(initialized));
    Log::info("AdsController | OrlanAds End Init");
}

void AdsController::initAdmob()
{
    const AdNetworkSetup setup{.testDeviceIds = BuildSettings::instance().texts("ads.testDevicesIds")};
    const auto initialized = [this](Outcome error) {
        if (error)
            return Log::error("AdsController | MobileAds | {0}", error->message);
        Log::info("AdsController | MobileAds Inited");
        for (const auto& [adapter, state] : AdNetworks::instance().admob().adapterStates())
            Log::info("AdsController | {0} | {1}", adapter, state);
        Log::info("AdsController | SetRequestConfiguration");
        inited = true;
        Log::info("AdsController | Inited");
    };
    Log::info("AdsController | MobileAds Start Init");
    AdNetworks::instance().admob().initialize(setup, guard(initialized));
}

// The tree

Ad* AdsController::GetAd(AdType adType, Advertiser advertiser, Placement placement, AB_Group_Name abGroup)
{
    const auto config = std::ranges::find(adConfigs, placement, &AdConfig::Placement);
    if (config == adConfigs.end())
        return nullptr;
    const auto mediation = std::ranges::find(config->MediationConfigs, abGroup, &MediationConfig::AB_Group);
    if (mediation == config->MediationConfigs.end())
        return nullptr;
    for (Ad& ad : mediation->Android_Ads) {
        if (ad.AdType == adType && ad.Advertiser == advertiser)
            return &ad;
    }
    return nullptr;
}

// The result points into the tree, so a change made through it is seen by later lookups.
Ad* AdsController::GetAdById(const QString& id)
{
    const std::vector<Ad*> ads = allAds();
    const auto found = std::ranges::find(ads, id, &Ad::Id);
    return found == ads.end() ? nullptr : *found;
}

std::vector<Ad*> AdsController::allAds()
{
    std::vector<Ad*> ads;
    for (AdConfig& config : adConfigs) {
        for (MediationConfig& mediation : config.MediationConfigs) {
            for (Ad& ad : mediation.Android_Ads)
                ads.push_back(&ad);
        }
    }
    return ads;
}

// Loading

void AdsController::LoadAds()
{
    // Ads of the other network stay in the tree but are not requested.
    for (Ad* ad : allAds()) {
        if (ad->Advertiser == GetCurrentAdvertiser())
            load(*ad);
    }
}

void AdsController::load(Ad& ad)
{
    if (ad.Advertiser == Advertiser::OrlanAds)
        loadOrlanAd(ad.Id);
    else
        loadAdmobAd(ad);
}

void AdsController::loadOrlanAd(const QString& id)
{
    // Keeps the id rather than the ad and looks the ad up again when the answer arrives.
    const auto loaded = [this, id](Outcome error) {
        if (error) {
            return Log::info("AdsController | OnOrlanAdsFailedToLoad\nplacementId: {0}\nerror: {1}\nmessage: {2}", id,
                             error->name, error->message);
        }
        Log::info("AdsController | OnOrlanAdsAdLoaded | {0}", id);
        if (Ad* ad = GetAdById(id))
            ad->IsLoaded = true;
    };
    Log::info("AdsController | Advertisement.Load({0}, this)", id);
    AdNetworks::instance().orlan().load(id, guard(loaded));
}

// Banners and blank ids are turned away before the network is asked; such an ad keeps `IsLoaded`
// false.
void AdsController::loadAdmobAd(Ad& ad)
{
    Log::info("AdsController | InitAdmobAd | {0}", ad.Id);
    if (ad.AdType == AdType::Banner)
        return Log::error("Banner not implemented.");
    if (ad.Id.trimmed().isEmpty())
        return Log::error("Init{0}Ad | ad.Id is null", ad.AdType);

    // Holds a reference into the tree until the network answers, which is why the ad must stay
    // where it is in memory.
    const auto loaded = [&ad](Outcome error) {
        if (error) {
            return Log::info("AdsController | AdmobOnAdFailedToLoad | {0}\n{1}\n{2}\n{3}", ad.Id, error->message,
                             error->code, error->name);
        }
        Log::info("AdsController | AdmobOnAdLoaded | {0}", ad.Id);
        ad.IsLoaded = true;
    };
    AdNetworks::instance().admob().load(ad.Id, guard(loaded));
}

// Returns no result: the caller reads `IsLoaded` again. With a limit of 5 the flag is checked at
// about 0, 1, 2, 3 and 4 seconds, and the caller's own check after the last pause still catches an
// ad that came in the fifth second. A limit of 0 means no wait.
Routine AdsController::WaitForLoad(const Ad* ad) const
{
    Loader::Show();
    for (int waited = 0; waited < adLoadWaitTimeSec; ++waited) {
        if (ad->IsLoaded) {
            Log::info("AdsController | WaitForLoad | (ad.IsLoaded)");
            break;
        }
        co_await seconds(1);
    }
    if (!ad->IsLoaded)
        Log::info("AdsController | WaitForLoad | (ad.IsLoaded == false)");
    // Reached after success and after the time limit alike, so the loader does not stay up.
    Loader::Hide();
}

// Showing

Routine AdsController::ShowAd(AdType adType, Placement placement, AB_Group_Name abGroup,
                              std::function<void()> successAd, std::function<void()> errorAd)
{
    // A missing ad must not hold the learner back: when ads are off, none is configured, the
    // network is not ready or loading takes too long, `successAd` runs as if one had been shown.
    // Being offline is different: a popup appears and gets `errorAd`.
    if (!adsEnabled) {
        Log::info("AdsController | ShowAd | (adsEnabled == false)");
        co_return run(successAd);
    }
    const bool online = Network::instance().isReachable(anyRemoteHost);
    Log::info("AdsController | ShowAd | internetReachability: {0}", online ? "Reachable" : "NotReachable");
    // Tested before the tree and `inited`, so an offline learner gets the popup even where no ad
    // is configured.
    if (!online) {
        PopupManager::ShowNoInternetPopup(std::move(errorAd));
        co_return;
    }

    Ad* ad = GetAd(adType, GetCurrentAdvertiser(), placement, abGroup);
    if (!ad) {
        Log::error("AdsController | ShowAd | no {0} ad of {1}", adType, GetCurrentAdvertiser());
        co_return run(successAd);
    }
    if (!inited) {
        Log::info("AdsController | ShowAd | inited: {0}", inited);
        co_return run(successAd);
    }
    if (!ad->IsLoaded)
        co_await WaitForLoad(ad);
    if (ad->IsLoaded)
        show({placement, abGroup, ad, std::move(successAd), std::move(errorAd)});
    else
        run(successAd);
}

void AdsController::show(const Request& request)
{
    Ad& ad = *request.ad;
    const auto happened = [&ad](AdMoment moment) { logMoment(ad, moment); };
    // The request is copied into the callbacks because `ShowAd` passes a temporary, which is gone
    // by the time the network reports.
    const auto closed = [this, request](bool watchedToEnd) {
        logClosed(*request.ad, watchedToEnd);
        adShown(request);
    };
    const auto failed = [this, request](const AdError& error) { adNotShown(request, error); };

    // A loaded ad serves for one showing. The flag is cleared before the network takes over, so
    // that the next `ShowAd` waits for the load started by `adShown` or `adNotShown` instead of
    // using this ad again.
    ad.IsLoaded = false;
    AdNetworks& networks = AdNetworks::instance();
    AdNetwork& network = ad.Advertiser == Advertiser::OrlanAds ? networks.orlan() : networks.admob();
    network.show(ad.Id, ad.AdType == AdType::Rewarded, {guard(happened), guard(closed), guard(failed)});
}

void AdsController::adShown(const Request& request)
{
    AnalyticsService::logParameters(AnalyticsLogType::LogEvent, AnalyticsConstants::AD_SHOWN,
                                    describe(*request.ad, request.placement, request.abGroup));
    // The next load is requested before the learner goes on, which gives it the time until the
    // next ad is due.
    load(*request.ad);
    run(request.successAd);
}

// Reached when the network had a loaded ad but could not show it. Unlike a load that took too
// long, this does not run `successAd`: the popup gets `errorAd`.
void AdsController::adNotShown(const Request& request, const AdError& error)
{
    Ad& ad = *request.ad;
    if (ad.Advertiser == Advertiser::OrlanAds) {
        Log::info("AdsController | OnOrlanAdsShowFailure\nplacementId: {0}\nerror: {1}\nmessage: {2}", ad.Id,
                  error.name, error.message);
    }
    // Starts from the same five fields that `adShown` reports, so both events can be compared by
    // ad, placement and group; the network and the error are added at the end.
    AnalyticsParams params = describe(ad, request.placement, request.abGroup);
    params.insert(params.end(),
                  {{"advertiser", toText(ad.Advertiser)}, {"message", error.message}, {"error_code", error.code}});
    Analytics::sendEvent(AnalyticsConstants::AD_NOT_SHOWN, std::move(params));
    load(ad);
    PopupManager::ShowNoAdPopup(request.errorAd);
}

} // namespace Quorvin
