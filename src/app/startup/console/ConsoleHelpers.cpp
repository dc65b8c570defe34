/*
 * Puts a panel of developer tools over the screen on test devices and carries out what its buttons
 * ask for. Init decides once whether the console's prefab is created, and Awake then sets up the
 * title, hides the panel and wires the button that needs the typed ad id. The handlers pass their
 * work to the ad, notification, storage and sharing services. Results such as an ad's success or a
 * share's target are written to the log rather than to the panel.
 */
#include "app/startup/console/ConsoleHelpers.h"

#include "app/base/Session.h"
#include "app/base/TestDevice.h"
#include "app/startup/console/DebugLogManager.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"
#include "platform/ads/AdNetworks.h"
#include "platform/desktop/Desktop.h"
#include "services/ads/AdsController.h"
#include "services/reminders/Notifications.h"
#include "storage/DBController.h"
#include "ui/popups/TwoBtnPopUpCharacter.h"

namespace Quorvin {

REGISTER_COMPONENT(ConsoleHelpers);

namespace {

// The closure keeps the pointer and not a copy of the text, so the line has to outlive it, as a
// string literal does.
std::function<void()> logging(const char* line)
{
    return [line] { Log::info(line); };
}

void share(const QString& path)
{
    const ShareResult result = Desktop::instance().share(path);
    Log::info("Share result: {0}, selected app: {1}", result.shared ? "Shared" : "NotShared", result.target);
}

} // namespace

void ConsoleHelpers::Init()
{
    if (TestDeviceChecker::IsTestDeivce())
        Templates::instantiate("Prefabs/Developer/Console", Screen::overlay());
}

void ConsoleHelpers::Awake()
{
    Label(node().find("title")).setText("Developer console");
    close();
    // Wired here rather than at the field, because the handler takes an argument: the id is read
    // from the input field at each click, without the spaces around it.
    loadAdButton.onClick(this, [this] { LoadOrlanAd_OnClick(adIdField.text().trimmed()); });
}

void ConsoleHelpers::LoadOrlanAd_OnClick(const QString& adId)
{
    AdsController::instance().loadOrlanAd(adId);
}

void ConsoleHelpers::ShowAdInspector_OnClick()
{
    AdNetworks::instance().admob().openInspector([](const std::optional<AdError>& failure) {
        // The inspector may report no failure. A default AdError then stands in, so a line is
        // logged in either case.
        const AdError error = failure.value_or(AdError());
        Log::info("ConsoleHelpers | OpenAdInspector\ncode: {0}\nmessage: {1}", error.code, error.message);
    });
}

// These two make way for the pop-ups that may follow, which open beneath the console.

void ConsoleHelpers::ShowRewarded_OnClick()
{
    close();
    TwoBtnPopUpCharacter::ShowAdPopup(logging("ConsoleHelpers | success Rewarded"),
                                      logging("ConsoleHelpers | error Rewarded"), Placement::All, AB_Group_Name::None);
}

void ConsoleHelpers::ShowInter_OnClick()
{
    close();
    // ShowAd yields a routine that has to be started. Session runs it, not the console.
    Session::instance().startRoutine(AdsController::instance().ShowAd(
        AdType::Interstitial, Placement::All, AB_Group_Name::None, logging("ConsoleHelpers | success Interstitial"),
        logging("ConsoleHelpers | error Interstitial")));
}

void ConsoleHelpers::MakeLogFileAndShare_OnClick()
{
    // The log is saved first and the path it yields is then shared. The closure captures nothing,
    // so it does not depend on the console's state.
    callAfter(0, [] { share(DebugLogManager::Instance()->saveToFile()); });
}

void ConsoleHelpers::ShareDB_OnClick()
{
    callAfter(0, [] { share(DBController::GetDatabasePath(DatabaseType::questionsDB_Main, PathType::Root)); });
}

void ConsoleHelpers::RequestAuthorization_OnClick()
{
    Session::instance().startRoutine(Notifications::RequestAuthorization());
}

void ConsoleHelpers::resetPreferences()
{
    // Deletes all preferences at once, without asking first.
    Preferences::deleteAll();
    Log::info("ConsoleHelpers | preferences deleted");
}

void ConsoleHelpers::GetTestDeviceId()
{
    Log::info("DeviceUniqueId: {0}", Application::deviceUniqueIdentifier());
}

} // namespace Quorvin
