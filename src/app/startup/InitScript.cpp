/*
 * Takes the app from splash to play as a chain of coroutines and then reacts to the back key and
 * to focus. startUp() awaits FirstInit(), which opens the progress storage that the later steps
 * read through sw(), then SecondInit(), which starts the services, builds the map, begins a
 * session and takes the splash away. An exception in an awaited step reaches startUp(), which
 * shows the failure window. Clocks and focus handling stay off until isGameStarted is set near the
 * end. From then on a loss of focus runs closeApp(), and a regain runs startActivity().
 */
#include "app/startup/InitScript.h"

#include "app/base/Analytics.h"
#include "app/base/ConfigManager.h"
#include "app/base/Constants.h"
#include "app/base/Logger.h"
#include "app/base/Session.h"
#include "app/base/TestDevice.h"
#include "app/startup/ServerSteps.h"
#include "app/startup/SplashScreen.h"
#include "app/startup/console/ConsoleHelpers.h"
#include "duels/PVPController.h"
#include "duels/socket/SoketController.h"
#include "engine/core/Clock.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"
#include "home/MainWin.h"
#include "platform/ads/TestAd.h"
#include "server/geo/GeoLocation.h"
#include "server/http/ServerEndpoint.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsService.h"
#include "services/reminders/NotificationScheduler.h"
#include "services/reminders/Notifications.h"
#include "storage/DBController.h"
#include "storage/DatabaseFiles.h"
#include "storage/ProgressRepair.h"
#include "storage/content/Localization.h"
#include "storage/content/MapConfig.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/PopupManager.h"
#include "vocabulary/search/SearchWordsController.h"
#include "vocabulary/sound/SoundManager.h"
#include "vocabulary/sound/TTSFasad.h"

#include <QFileInfo>

namespace {

/// The early sessions report more about their start-up.
constexpr int lastEarlySession = 4;

} // namespace

void InitScript::Awake()
{
    splash = WinManager::getPrefab<SplashScreen>("Prefabs/Splash");
}

void InitScript::Start()
{
    startRoutine(startUp());
}

void InitScript::Update()
{
    // Both clocks count only seconds after the start-up. sessionTime starts again from zero in
    // startActivity(), while gameTime goes on from the stored total.
    if (isGameStarted) {
        Session::instance().sessionTime += Clock::deltaTime();
        Session::instance().gameTime += Clock::deltaTime();
    }
    if (!Scene::current().backKeyReleased())
        return;
    // One press closes one thing, the first found in this order. Pop-ups are served even before
    // the game has started, which the update offer and the failure window need; windows are not.
    // The pop-up manager is used without a null test because composeScene() adds it before this
    // script.
    if (const auto ad = Scene::find<TestAd>())
        ad->close();
    else if (const auto console = Quorvin::ConsoleHelpers::Instance(); console && console->isOpen())
        console->close();
    else if (const auto overlay = Quorvin::PopupManager::Instance(); overlay->isPopupShowed())
        overlay->escapeClicked();
    else if (isGameStarted)
        WinManager::instance().esqapeClicked();
}

void InitScript::OnApplicationFocus(bool focused)
{
    // During the start-up a change of focus does nothing: the start-up begins its own session, and
    // there is no play to store yet.
    if (!isGameStarted)
        return;
    // Whatever fails here must not take the app down with it, least of all while it goes to the background.
    try {
        if (!focused) {
            closeApp();
            return;
        }
        Notifications::instance().clearLocalNotifications();
        if (const Ref<MainWin> mainWin = WinManager::instance().getBottomWin().as<MainWin>())
            mainWin->setJustStarteed();
        startRoutine(startActivity());
    } catch (const std::exception& error) {
        Log::error("InitScript | OnApplicationFocus | {0}", error);
    }
}

Routine InitScript::startUp()
{
    try {
        // SecondInit() relies on the storage and texts that FirstInit() sets up, so the two run
        // strictly in turn, and a failure of the first skips the second.
        co_await FirstInit();
        co_await SecondInit();
    } catch (const std::exception& error) {
        Log::error("InitScript | start-up failed | {0}", error);
        showStartUpFailure();
    }
}

Routine InitScript::FirstInit()
{
    // Started without waiting, so the analytics may still be setting up while the steps below run.
    startRoutine(AnalyticsService::instance().Init());
    Session::instance().sessionTime = 0;
    // Must precede the sw() calls below, which read from the storage opened here.
    DBController::Instance()->Init();
    _firstStart = sw().isFirstStart();
    ServerEndpoint::instance().restoreOwnUser();
    // A first run has no first start to tell of until its bookkeeping below has recorded one.
    if (!_firstStart)
        AnalyticsService::instance().UpdateUserInfo();
    // The splash picks its texts by Localization::GetLang(), so the localization is set up before
    // splash->Init().
    Localization::Instance()->Init();
    splash->Init();
    Templates::instantiate("Prefabs/singletons/BuildInfo", Screen::overlay());
    // If an update is offered, the start-up stands still here until the learner accepts or
    // dismisses it.
    co_await ServerSteps::TryForceUpdate();
}

Routine InitScript::SecondInit()
{
    Preferences::setInt(Quorvin::PrefsConstants::QUORVIN_SERVER_AVALIABLE, 1);
    co_await GeoLocation::Init();
    co_await startServices();

    _times.logAndMark("InitScript | StartGame | map db and shop, user levels and constant configs loded");
    Log::info("map db and shop, user levels and constant configs loded");
    splash->setProgress(0.25);
    SoundManager::instanse().setSoundOn(sw().getSoundOn());
    // Uses the answer taken in FirstInit(). The user info that was held back there goes out here,
    // once firstStart() has stored its values.
    if (_firstStart) {
        Log::info("InitScript | StartGame | first start");
        firstStart();
        AnalyticsService::instance().UpdateUserInfo();
    } else {
        Log::info("session_number {0}", _sessionNumber);
    }
    _times.logAndMark("InitScript | StartGame | push db connected");
    splash->setProgress(0.7);
    SearchWordsController::instance().createIndex();
    // Only the taking of the mark is guarded. An exception from createIndex() itself still ends
    // the start-up.
    markGuarded("InitScript | StartGame | search word created", "InitScript | StartGame | search word created | {0}");
    co_await StartGameWithMap();

    splash->setProgress(0.95);
    PVPController::instance().LoadChallenges();
    // Awaited here, so the session is counted and set up before the splash goes; after a regain of
    // focus the same routine runs beside the game.
    co_await startActivity();
    finishStartUp();
}

// Ads, notifications and speech are started and left to run, so a mark or a progress value after
// them does not mean that they are ready. Only the configs are waited for.
Routine InitScript::startServices()
{
    startRoutine(Quorvin::AdsController::instance().Init());
    _times.logAndMark("InitScript | StartGame | start");
    SoketController::instance().Init();
    if (QuestionsConfig::CopyQuestionsDB())
        markGuarded("InitScript | StartGame | questions db copyed",
                    "InitScript | StartGame | questions db copyed | {0}");
    splash->setProgress(0.05);
    startRoutine(Notifications::instance().Init());
    Quorvin::ConsoleHelpers::Init();
    // Both values start from the stored total, so that their difference in closeApp() is just the
    // play of this run.
    Session::instance().gameTime = sw().getGameTime();
    _gameTimeStored = Session::instance().gameTime;
    splash->setProgress(0.15);

    // Read before startActivity() adds one, and kept for the whole start-up. A run that reads 4
    // here still counts as early, although the stored number is 5 by the time finishStartUp()
    // looks at it.
    _sessionNumber = sw().getSessionNumber();
    if (_sessionNumber <= lastEarlySession)
        Analytics::sendEvent("second_splash", "session_number", toText(_sessionNumber));
    _times.logAndMark("InitScript | StartGame | localization loded");
    startRoutine(TTSFasad::instance().Init());
    _times.logAndMark("InitScript | StartGame | TTS Init");
    splash->setProgress(0.2);
    MapConfig::instance().StartUnit();
    co_await ConfigManager::instance().StartUnit();
}

Routine InitScript::StartGameWithMap()
{
    Templates::preload(getPrefabNameForWindowType(WindowType::WindowTypeMap));
    _times.mark("resources loaded");
    splash->setProgress(0.55);
    // Gives the splash a frame to be drawn between the loading of the template and the building of
    // the window.
    co_await nextFrame();

    const Ref<MainWin> mainWin = WinManager::GetWin(WindowType::WindowTypeMap).as<MainWin>();
    // The first sibling is drawn beneath the others, so the map stays under whatever else shares
    // its parent.
    mainWin->node().setAsFirstSibling();
    WinManager::instance().setBottomWin(mainWin);
    splash->setProgress(0.6);
    _times.mark("map loaded");
    // The map reports its progress to the splash while it is built. Initialize() comes after the
    // wait because it works on the finished map.
    co_await mainWin->CreateMap(splash->guard(&SplashScreen::setProgress));

    mainWin->Initialize();
    splash->setProgress(0.8);
    _times.mark("map created");
}

void InitScript::firstStart()
{
    Log::info("LoadApp | first start 1");
    Log::info("LoadApp | first start 2");
    // One transaction holds both writes, so a first start is recorded whole or not at all. The
    // event goes out after it has ended.
    DBController::Instance()->BeginTransaction();
    Log::info("LoadApp | first start 6");
    sw().setLastStatWatchTime(Clock::utcNow().date());
    sw().setFirstStartTime();
    Log::info("LoadApp | first start 7");
    DBController::Instance()->EndTransaction();
    Log::info("LoadApp | first start 8");
    Analytics::sendEvent(
        "first_start",
        {{"AB_group_1", sw().getAB1Group()}, {"AB_group_2", sw().getAB2Group()}, {"AB_group_3", sw().getAB3Group()}});
}

// The order matters: the map becomes current first, the notices are pushed over it, and the splash
// is then raised above them all while it fades.
void InitScript::finishStartUp()
{
    splash->hideSplash();
    WinManager::instance().ActiveCurrent();
    tellOfProgressRepair();
    if (const QString& setAside = ServerEndpoint::instance().setAsideServerData(); !setAside.isEmpty()) {
        TextPopUp::Push(localize("str_server_reset_title"),
                        localize("str_server_reset_text", QFileInfo(setAside).fileName()));
    }
    // Takes its own reference to the splash before the next line empties the member.
    startRoutine(compileWindowsOneTapAway(splash));
    std::exchange(splash, {})->goToTop();
    markGuarded("InitScript | StartGame | finish", "InitScript | StartGame | finish | {0}");
    // Set late on purpose of order: from here the clocks run, focus changes count, the back key
    // reaches the windows, and a failed write of progress may show its notice.
    isGameStarted = true;
    callAfter(1, Templates::unloadUnused);
    if (_sessionNumber <= lastEarlySession || TestDevice::DEV_BUILD())
        _times.writeTimes(_sessionNumber);
}

Routine InitScript::compileWindowsOneTapAway(Ref<SplashScreen> fading)
{
    // The splash destroys itself after its fade, so an empty reference ends the wait as well. The
    // parameter is held by value because the routine outlives the call that started it.
    co_await until([fading] { return !fading || fading->letsTapsThrough(); });
    for (const QString& path : MainWin::templatesOneTapAway()) {
        co_await nextFrame();
        co_await until([] { return !Screen::isTouched(); });
        Templates::preload(path);
    }
}

void InitScript::tellOfMendedProgress(const std::set<QString>& lost, bool received)
{
    QStringList parts;
    for (const QString& table : lost) {
        // Several tables may belong to one part of the progress, and the learner sees each part
        // once: three lost tables, two of them of the same part, give two names. An empty set
        // leads to the text that says all was kept.
        if (const QString part = localize(ProgressRepair::partOf(table)); !parts.contains(part))
            parts.append(part);
    }
    const QString text = received ? (parts.isEmpty() ? localize("str_save_repaired_all_kept")
                                                     : localize("str_save_repaired_text", parts.join(", ")))
                                  : (parts.isEmpty() ? localize("str_progress_repaired_all_kept")
                                                     : localize("str_progress_repaired_text", parts.join(", ")));
    TextPopUp::Push(localize("str_progress_repaired_title"), text);
}

void InitScript::tellOfProgressRepair()
{
    const DBController& db = *DBController::Instance();
    // A mended file is told of even when nothing was lost. The notice of a file set aside comes
    // only when there was no repair.
    if (db.progressRepaired()) {
        tellOfMendedProgress(db.lostProgress(), false);
    } else if (const QString& setAside = db.setAsideProgressPath(); !setAside.isEmpty()) {
        TextPopUp::Push(localize("str_progress_set_aside_title"),
                        localize("str_progress_set_aside_text", QFileInfo(setAside).fileName()));
    }
}

// The failure text is a format whose {0} receives the error.
void InitScript::markGuarded(const QString& line, const char* failure)
{
    try {
        _times.logAndMark(line);
    } catch (const std::exception& error) {
        Log::error(failure, error);
    }
}

void InitScript::showStartUpFailure()
{
    // The strings, or the settings that name their language, may be the very thing that failed. The learner reads
    // what stands in the way; the error itself is in the log.
    const auto textOr = [](const QString& key, const QString& english) {
        // A key that comes back unchanged counts as having no translation, and the English text
        // takes its place.
        const QString text = Localization::LocalizeAnyhow(key);
        return text == key ? english : text;
    };
    const QFileInfo progress(DBController::GetDatabasePath(DatabaseType::questionsDB_Main, PathType::Root));
    // Each known trouble of the data folder returns its own text; None leaves the switch and gets
    // the general one. Translations are formatted after they are chosen, so they must use the same
    // places: {0} for the file name and, for a broken link, {1} for its target.
    const QString reason = [&] {
        switch (DatabaseFiles::troubleOfDataFolder()) {
        case DatabaseFiles::FolderTrouble::NoSpace:
            return textOr("str_start_failed_space", "There is not enough free space on this device for Tarvelo's "
                                                    "files. Free some space and open Tarvelo again.");
        case DatabaseFiles::FolderTrouble::ReadOnly:
            return textOr("str_start_failed_folder",
                          "Tarvelo cannot save its files in its folder on this device. Check that the folder can be "
                          "written to, and open Tarvelo again.");
        case DatabaseFiles::FolderTrouble::ProgressReadOnly:
            return formatText(textOr("str_start_failed_progress_read_only",
                                     "Tarvelo cannot write to the file with your progress, {0}. Allow writing to it, "
                                     "and open Tarvelo again."),
                              progress.fileName());
        case DatabaseFiles::FolderTrouble::ProgressLinkBroken:
            return formatText(textOr("str_start_failed_progress_link",
                                     "The file with your progress, {0}, is a link to {1}, which is not there. Connect "
                                     "the storage that holds it, and open Tarvelo again."),
                              progress.fileName(), progress.symLinkTarget());
        case DatabaseFiles::FolderTrouble::None: break;
        }
        return textOr("str_start_failed_text", "Something went wrong while Tarvelo was getting ready. Open it again, "
                                               "and if this keeps happening, write to us.");
    }();
    // The button and the escape both quit, since there is no started game to return to.
    Quorvin::PopupManager::Instance()->ShowOneBtnIvraPopup(textOr("str_start_failed_title", "Tarvelo could not start"),
                                                           reason, Application::quit, Application::quit,
                                                           textOr("str_quit", "Leave"), false, true);
}

Routine InitScript::startActivity()
{
    Session::instance().sessionTime = 0;
    // Counted first, so that the log session recreated below carries the new number.
    sw().addSessionNumber(1);
    if (sw().getCurrentWordsCategory().isEmpty())
        sw().setCurrentWordsCategory("travel");
    DBController::Instance()->updateDateStartLevel();
    // The waits for a frame spread this work out, so that a regain of focus does not do it all in
    // one frame.
    co_await nextFrame();

    // Counterpart of the Disconnect() in closeApp().
    SoketController::instance().Connect();

    PVPController::instance().UpdateChallenges();

    ServerSteps::checkVersion();
    co_await nextFrame();

    Logger::Instance()->RecreateSession({sw().getSessionNumber(), sw().getPlayerName(), sw().getServerId()});
    AnalyticsService::instance().reportUnknownBackEnds();
    if (sw().getAB1Group() == "AB_190626_no_map")
        sw().setMapType("small_map");
    ServerSteps::announceUser();
}

void InitScript::closeApp()
{
    const Session& session = Session::instance();
    sw().setLastCloseTime(Clock::now());
    Log::info("closeApp | localTime: {0}", Clock::now());
    // The stored total may have come with a save meanwhile: what was played here since it was last stored is added.
    // Seconds that could not be stored, on a full disk for one, are added the next time.
    const int played = int(session.gameTime - _gameTimeStored);
    // Only whole seconds move over. With 100 already stored and gameTime at 130.7, played is 30
    // and _gameTimeStored becomes 130; the remaining 0.7 counts next time. _gameTimeStored must
    // move after this write, because an exception here then leaves it behind and the seconds are
    // still owed.
    sw().setGameTime(sw().getGameTime() + played);
    _gameTimeStored += played;
    Log::info("closeApp | gameTime: {0}", session.gameTime);
    // Stored before the regain of focus, where startActivity() sets the session clock back to
    // zero.
    DBController::Instance()->setSessionTime(int(session.sessionTime));
    Log::info("closeApp | sessionTime: {0}", session.sessionTime);
    Preferences::save();
    NotificationScheduler::scheduleAllnotif();
    SoketController::instance().Disconnect();
}
