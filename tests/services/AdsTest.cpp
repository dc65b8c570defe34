/*
 * Drives the running app through ad requests and offers and records which callback answers. The
 * fixture installs its fakes from a hook that runs at app start, so a test has to choose its
 * network, region and settings before startWithAds. From then on request asks for an ad directly
 * and offer goes through the pop-up; both append "success" or "error" to results. An absent ad
 * mostly counts as success, because the caller's flow has to go on.
 */
#include "app/base/Session.h"
#include "engine/core/Clock.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "services/ads/AdsController.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/fakes/FakeAdNetworks.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"
#include "ui/overlay/Loader.h"
#include "ui/popups/TwoBtnPopUpCharacter.h"

using namespace Quorvin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The app with its stand-in networks, or with a fake one that fails to order.
class Ads : public AppTest {
protected:
    Ads()
    {
        app.seedReturningLearner();
        app.beforeStart = [this] {
            connection = provideFake<FakeNetwork>();
            if (network)
                AdNetworks::provide(network);
        };
    }

    void liveInRussia()
    {
        app.seed([] { sw().setGeoInfo(R"({"location": {"country": {"code": "RU"}}})"); });
    }

    // Returns the new fake by reference so that a test can set its failures before the app starts.
    FakeAdNetworks& fakeNetwork() { return *(network = std::make_shared<FakeAdNetworks>()); }

    // The two seconds give the networks time to start and load their first ads, so that a later
    // request finds one ready.
    void startWithAds()
    {
        app.settings << R"({"testMode": true, "ads": {"enabled": true}})";
        app.start();
        app.runFor(2);
    }

    std::function<void()> noting(const QString& result)
    {
        return [this, result] { results << result; };
    }

    void request(AdType type = AdType::Interstitial)
    {
        Session::instance().startRoutine(AdsController::instance().ShowAd(type, Placement::All, AB_Group_Name::None,
                                                                          noting("success"), noting("error")));
        app.settle();
    }

    void offer()
    {
        TwoBtnPopUpCharacter::ShowAdPopup(noting("success"), noting("error"), Placement::All, AB_Group_Name::None);
        app.settle();
    }

    // Null until the app has started.
    std::shared_ptr<FakeNetwork> connection;
    std::shared_ptr<FakeAdNetworks> network;
    QStringList results;
};

} // namespace

TEST_F(Ads, WithDefaultSettingsNoAdAppears)
{
    app.start();
    request();
    offer();
    // With ads off both paths answer success at once, and the learner notices nothing.
    EXPECT_THAT(results, ElementsAre("success", "success"));
    EXPECT_FALSE(app.sees("TestAd"));
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(Ads, TheRegionPicksTheNetworkAndClosingTheAdIsSuccess)
{
    // Success must not come before the ad is closed. The exchange empties results, so the next
    // start is judged by its own answer alone.
    const auto shownAd = [this] {
        startWithAds();
        request();
        const QString details = app.text("TestAd/details");
        EXPECT_THAT(results, IsEmpty());
        app.tap("closeAd");
        EXPECT_THAT(std::exchange(results, {}), ElementsAre("success"));
        return details;
    };
    EXPECT_EQ(shownAd(), "Admob\ntest-admob-interstitial");
    liveInRussia();
    EXPECT_EQ(shownAd(), "OrlanAds\ntest-orlan-interstitial");
    // With the Russian network set to None, a learner in Russia falls back to Admob.
    app.settings << R"({"ads": {"ruAdType": "None"}})";
    EXPECT_EQ(shownAd(), "Admob\ntest-admob-interstitial");
    EXPECT_TRUE(app.log.contains("Analytics | LogEvent | AD_SHOWN\nab_group: None\nad_type: Interstitial\n"));
}

TEST_F(Ads, TheOfferComesOnceADayAndTheAdIsLoadedAgain)
{
    startWithAds();
    offer();
    app.tap("firstButton");
    app.runFor(4);
    EXPECT_TRUE(app.log.contains("AdmobOnUserEarnedReward"));
    app.back();
    EXPECT_EQ(app.currentWindow(), "MainWin");

    // On the same day the pop-up is skipped and the ad opens directly, which needs a fresh ad
    // after the first was used up.
    offer();
    app.waitFor("TestAd");
    app.tap("closeAd");
    EXPECT_THAT(results, ElementsAre("success", "success"));

    // A day later the pop-up returns. Declining it runs neither callback, so results keeps its two
    // entries.
    Clock::setVirtualTime(Clock::now().addDays(1));
    offer();
    app.tap("secondButton");
    EXPECT_FALSE(app.sees("TestAd"));
    EXPECT_EQ(results.size(), 2);
}

TEST_F(Ads, ARequestWaitsTwoSecondsForItsAd)
{
    // Loads now stay open until finishLoads is called.
    fakeNetwork().slow = true;
    startWithAds();
    request();
    app.runFor(1.8);
    EXPECT_TRUE(Loader::isShown());
    EXPECT_THAT(results, IsEmpty());
    // 1.8 + 0.4 = 2.2 seconds passes the limit of two: the loader goes away and no ad is shown.
    app.runFor(0.4);
    EXPECT_FALSE(Loader::isShown());
    EXPECT_THAT(network->shown, IsEmpty());

    request();
    network->finishLoads();
    app.runFor(1.1);
    EXPECT_THAT(network->shown, ElementsAre("test-admob-interstitial"));
    app.runFor(3);
    // The first success belongs to the request that ran out of time, the second to the ad.
    EXPECT_THAT(results, ElementsAre("success", "success"));
}

TEST_F(Ads, FailuresAnswerOnceThroughTheirBox)
{
    fakeNetwork().showError = AdError{7, "BROKEN", "no video"};
    startWithAds();
    // The error callback waits for the message box, so results stays empty until the button is
    // tapped.
    request(AdType::Rewarded);
    EXPECT_TRUE(app.seesText(localize("str_popup_ads_not_ready_tip")));
    EXPECT_THAT(results, IsEmpty());
    app.tap("okButton");

    ASSERT_EQ(app.events("AD_NOT_SHOWN").size(), 1);
    const QVariantMap event = app.events("AD_NOT_SHOWN")[0];
    // QVariantMap returns its keys sorted, so this list is in sorted order and not in the order of
    // sending.
    EXPECT_THAT(event.keys(), ElementsAre("ab_group", "ad_id", "ad_placement", "ad_type", "advertiser", "appVersion",
                                          "date_time", "error_code", "message", "realtimeSinceStartup"));
    EXPECT_EQ(event["advertiser"], "Admob");
    // Requested once at start and once more after the failed show.
    EXPECT_EQ(network->requested.count("test-admob-rewarded"), 2);

    // Without a connection another box appears, and closing it gives the second error.
    connection->isOnline = false;
    request();
    app.back();
    EXPECT_EQ(app.events("internet_problem_shown").size(), 1);
    EXPECT_THAT(results, ElementsAre("error", "error"));
}

TEST_F(Ads, ANetworkThatFailsToStartIsReportedAndHoldsNobodyUp)
{
    liveInRussia();
    fakeNetwork().initializationError = AdError{1, "BLOCKED", "no way"};
    startWithAds();
    // The request is only settled, with no time to wait, so the answer has to come at once.
    request();
    EXPECT_THAT(results, ElementsAre("success"));
    EXPECT_THAT(network->requested, IsEmpty());
    EXPECT_EQ(app.events("ORLAN_ADS_INIT_FAIL").at(0)["error"], "BLOCKED");
}

TEST_F(Ads, FaultyEntriesOfTheTreeCostOnlyThemselves)
{
    fakeNetwork();
    // The banner type, the foreign advertiser and the blank id are dropped one by one, which
    // leaves "good" as the only id loaded.
    app.settings << R"({"ads": {"configs": [{"Placement": "All", "MediationConfigs": [{"AB_Group": "None",
        "Android_Ads": [{"Id": "banner", "Advertiser": "Admob", "AdType": "Banner"},
                        {"Id": "foreign", "Advertiser": "Other", "AdType": "Rewarded"},
                        {"Id": "good", "Advertiser": "Admob", "AdType": "Interstitial"},
                        {"Id": " ", "Advertiser": "Admob", "AdType": "Interstitial"}]}]}]}})";
    startWithAds();
    EXPECT_THAT(network->requested, ElementsAre("good"));
    // No rewarded entry survived, so the request succeeds without an ad.
    request(AdType::Rewarded);
    EXPECT_THAT(results, ElementsAre("success"));
    EXPECT_THAT(network->shown, IsEmpty());
}

TEST_F(Ads, TheLessonInterstitialComesUntilItHasAnsweredOnce)
{
    // A message box may be in front after a start and has to be closed before the lesson can open.
    const auto openLesson = [this] {
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
        QuestionSiriesWin::open(1);
        app.settle();
        app.tap("step1");
    };
    startWithAds();
    openLesson();
    ASSERT_TRUE(app.sees("TestAd"));
    app.tap("closeAd");
    EXPECT_TRUE(app.log.contains("QuestionSiriesWin | gameBtnClicked | success Interstitial"));
    EXPECT_TRUE(sw().SecondExInterShown());

    // The flag has to survive the restart. The two seconds let ads load again, so a missing ad is
    // due to the flag and not to an early request.
    app.restart();
    app.runFor(2);
    openLesson();
    EXPECT_FALSE(app.sees("TestAd"));
    EXPECT_TRUE(ExercisePlayer(app).isPlaying());
}
