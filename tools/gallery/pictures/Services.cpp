/*
 * Stages the developer console and the ad pictures on one shared start that turns on test mode,
 * enables ads and puts a fake network in place before the app comes up.
 */
#include "gallery/Gallery.h"

#include "services/ads/AdTypes.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"
#include "ui/popups/TwoBtnPopUpCharacter.h"

namespace {

void startWithTestAds(AppDriver& app)
{
    app.settings << R"({"testMode": true, "ads": {"enabled": true}})";
    app.beforeStart = [] { provideFake<FakeNetwork>(); };
    app.seedReturningLearner();
    app.start();
    app.runFor(2);
}

void offerAd()
{
    TwoBtnPopUpCharacter::ShowAdPopup({}, {}, Quorvin::Placement::All, AB_Group_Name::None);
}

} // namespace

PICTURE(DeveloperConsole)
{
    startWithTestAds(app);
    app.tap("btnShowConsole");
}

PICTURE(AdOffer)
{
    startWithTestAds(app);
    offerAd();
}

PICTURE(TestAd)
{
    startWithTestAds(app);
    offerAd();
    // The offer has to come to rest before its button is tapped.
    app.settle();
    app.tap("firstButton");
    app.runFor(1);
}
