/*
 * Runs the home window: it builds the course map over several frames, switches between its two
 * layouts, and decides on activation which question or tutorial to offer. CreateMap must finish
 * before Initialize, which reveals the map. The first build and the switch share createMapBtns,
 * which picks the layout from the stored map type. The mapCreated flag spans its waits and makes
 * active do nothing until a map is complete.
 */
#include "home/MainWin.h"

#include "app/base/Analytics.h"
#include "duels/PVPController.h"
#include "engine/core/Log.h"
#include "home/bars/MapBottomPanel.h"
#include "home/bars/MapTopPanel.h"
#include "home/map/MainWinContaner.h"
#include "home/popups/ChoiseLevelPopup.h"
#include "learning/tutorial/TutorialController.h"
#include "server/support/ForceUpdate.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/Localization.h"
#include "ui/WinManager.h"
#include "ui/popups/ChangeLangPopup.h"
#include "ui/popups/OldLoader.h"
#include "vocabulary/lists/SpecLessonsWin.h"

REGISTER_COMPONENT(MainWin);

namespace {

// Seconds for which the loader is up before the switch begins its work.
constexpr double loaderLeadTime = 0.3;
constexpr int firstLesson = 1;
/// The question about the app waits until the learner has come back to it.
constexpr int sessionsBeforeRateMe = 2;

// Any stored value other than the small type counts as the big map.
bool isSmallMapChosen()
{
    return sw().getMapType() == MainWin::SMALL_MAP_TYPE;
}

} // namespace

MainWin::MainWin()
    : mapTopPanel(Child<MapTopPanel>(this, "topPanel")), mapBottomPanel(Child<MapBottomPanel>(this, "bottomPanel"))
{
}

QStringList MainWin::templatesOneTapAway()
{
    QStringList templates;
    for (const WindowType window :
         {WindowType::WindowTypeQuestionSiriesWin, WindowType::WinStatistic, WindowType::WindowTypeProfile,
          WindowType::WindowTypeSpecLessons, WindowType::DialogsWin, WindowType::WindowTypeTranslator,
          WindowType::WindowTypeChallenge, WindowType::WindowTypeRaiting})
        templates << getPrefabNameForWindowType(window);
    // The rows that the lists window builds as it opens.
    templates << SpecLessonsWin::rowTemplate;
    return templates;
}

Routine MainWin::CreateMap(ProgressGetter progress)
{
    co_await createMapBtns(std::move(progress));
    co_await nextFrame();
}

Routine MainWin::createMapBtns(ProgressGetter progress)
{
    // Lowered before the first wait, because other code, active included, can run between the
    // frames that follow.
    mapCreated = false;
    if (mainWinContaner) {
        // The member is emptied before the node is destroyed, so nothing reaches the old map
        // through it during the frame of waiting.
        std::exchange(mainWinContaner, {})->node().destroy();
        co_await nextFrame();
    }
    const bool small = isSmallMapChosen();
    mainWinContaner =
        Templates::instantiate<MainWinContaner>(small ? "Prefabs/elements/smallMap" : "Prefabs/elements/map", mapArea);
    // The switch shows the layout that it leads to.
    Image(changeMapBtn.find("icon")).setSprite(small ? "icon:grid_view" : "icon:format_list_bulleted");
    co_await nextFrame();

    co_await mainWinContaner->create(std::move(progress));
    // From here on active may use the map, as its buttons have been created.
    mapCreated = true;
    // Done once building is over, when the remains of the old map and of the construction can be
    // collected.
    Templates::unloadUnused();
    co_await nextFrame();
}

void MainWin::Initialize()
{
    // Relies on a finished CreateMap, as the map container is used without a check.
    mapTopPanel->Init();
    mainWinContaner->node().setActive(true);
}

void MainWin::changeMap()
{
    startRoutine(_changeMap());
}

Routine MainWin::_changeMap()
{
    const Ref<OldLoader> loader = OldLoader::showLoader();
    co_await seconds(loaderLeadTime);

    // Small turns into big, and anything else into small. The new type has to be stored before
    // createMapBtns runs, since that reads the stored value again and takes no argument for it.
    const QString mapType = isSmallMapChosen() ? BIG_MAP_TYPE : SMALL_MAP_TYPE;
    // A kind of map that finds no room is not shown: the map stays as it is kept.
    if (!tryStoring([&] { sw().setMapType(mapType); })) {
        OldLoader::hide(loader);
        co_return;
    }
    Analytics::sendEvent("map_type_change", "map_type", mapType);
    co_await nextFrame();

    co_await createMapBtns(loader->guard(&OldLoader::setProgress));
    // Reveals the new map as Initialize does, but without running the top panel's Init a second
    // time.
    mainWinContaner->node().setActive(true);
    co_await nextFrame();
    OldLoader::hide(loader);
}

void MainWin::active()
{
    if (!mapCreated)
        return;
    Window::active();
    mainWinContaner->active();
    mapTopPanel->active();
    mapBottomPanel->active();
    PVPController::ShowNewResults();

    // An outdated version ends the activation here. No question is asked, and isJustStarted stays
    // as it was for the next activation.
    if (!sw().getVersionIsOk()) {
        ForceUpdate::push();
        return;
    }
    // This goes first because it stores the flag that offerStartTutorial requires. Each tutorial
    // offer also checks isOnTop, so none starts over a window that has become current in the
    // meantime.
    offerCourseChoice();
    if (Localization::IsLocalExists(sw().getNativeLanguage()))
        offerStartTutorial();
    else
        offerLanguageChoice();
    offerRateMe();
    isJustStarted = false;
}

void MainWin::offerCourseChoice()
{
    // Despite its name, the flag is true once the choice has been offered. The popup opens even if
    // storing the flag fails.
    if (sw().isMapFirstTimeShowed())
        return;
    Log::info("Level choose");
    // When this finds no room, the choice is offered again at the next start.
    tryStoring([] { sw().setMapFirstTimeShowed(true); });
    Analytics::sendEvent("Map_appeared_first_time");
    ChoiseLevelPopup::push();
}

void MainWin::offerLanguageChoice()
{
    Log::info("Language choose");
    // The tutorial waits for the popup's delegate, and offerStartTutorial then checks all its
    // conditions anew.
    ChangeLangPopup::push(true)->setDelegate(guard(&MainWin::offerStartTutorial));
}

void MainWin::offerStartTutorial()
{
    // Starts only for a learner who has neither begun this tutorial nor tried lesson 1, and who
    // has already been offered a course.
    if (tw().getStep(TutorialSiries::Start) <= 0 && !lw().isLessonTryed(firstLesson) && sw().isMapFirstTimeShowed() &&
        isOnTop())
        TutorialController::ShowTutorialState(TutorialSiries::Start, 1);
}

void MainWin::offerRateMe()
{
    // With the limit at 2, the third session is the first that can ask, and only after the start
    // tutorial and lesson 1 are completed.
    if (!TutorialController::isComplited(TutorialSiries::RaitMe) && sw().getSessionNumber() > sessionsBeforeRateMe &&
        isOnTop() && TutorialController::isComplited(TutorialSiries::Start) && lw().isLessonComplited(firstLesson))
        TutorialController::ShowTutorialState(TutorialSiries::RaitMe, 1);
}

bool MainWin::isOnTop() const
{
    return WinManager::instance().getCurrentWindow().get() == this;
}

void MainWin::setLocal()
{
    mapTopPanel->setLocal();
}

void MainWin::esqapeClicked()
{
    WinManager::tryToQuit();
}

Vec2 MainWin::getLessonBtnPos(int lesson) const
{
    // Needs a map in place: the container is empty before the first build and briefly during a
    // switch. The two getters below depend on it in the same way.
    return mainWinContaner->getLessonBtnPos(lesson);
}

Vec2 MainWin::getFirstOnMapLessonBtnPos() const
{
    return mainWinContaner->getFirstOnMapLessonBtnPos();
}

Vec2 MainWin::getLessonBtnSize() const
{
    return mainWinContaner->getLessonBtnSize();
}
