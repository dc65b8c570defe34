/*
 * Shows one course at a time in a single grid of buttons that jumps to whichever page the scroll
 * comes to rest on. Creation makes the pages, places the grid on the stored course and fills it
 * over several frames. Afterwards the scroll drives the map: the announcement of a page raises the
 * shadow, and the arrival changes curentPage, refills the grid and lowers the shadow again.
 * Courses count from 1 but the scroll's pages from 0, so curentPage - 1 is the page index
 * throughout.
 */
#include "home/map/Map.h"

#include "app/base/AppConfig.h"
#include "engine/core/Log.h"
#include "home/map/ChapterOverlay.h"
#include "home/map/CourseLayout.h"
#include "home/map/LessonsHolder.h"
#include "home/map/Scroll.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "storage/content/MapConfig.h"
#include "ui/WinManager.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(Map);

namespace {

constexpr int buttonsBuiltInFrame = 15;
constexpr int buttonsRefreshedInFrame = 5;
constexpr double marginUnderGrid = 24;
constexpr double tutorialSpot = 110;
constexpr Color shadowColor = Color::rgb(228, 228, 228);
// The neighbours' tabs: their inset as a share of the page, their height, and the drag over which they fade.
constexpr double fakeInset = 0.015;
constexpr double fakeY = -142;
constexpr double fakeFadeDistance = 160;

} // namespace

Routine Map::create(ProgressGetter progress)
{
    co_await MainWinContaner::create(progress);
    createPages();
    chapterShadow = Templates::instantiate("Prefabs/elements/chapterShadow", chapterProgressInfo->node());
    Image(chapterShadow).setColor(shadowColor);
    createRaitmeBtns(progress);
    co_await nextFrame();

    // A stored course beyond the last page falls back to the last one. The pages must exist by
    // now, as their count and positions are read from here on.
    curentPage = std::min(CourseLayout::storedCourse(), scroll->getPageCount());
    chapterProgressInfo->setChapter(curentPage);
    scroll->AddTopPage(chapterProgressInfo->node(), curentPage - 1);
    scroll->setStartPage(curentPage - 1, lessonsHolder->node());
    nextChapterFake.setWidth(IMapButton::size());
    prevChapterFake.setWidth(IMapButton::size());
    updateNeigborChapter();

    co_await fillButtons(progress);
    updateLessonsPos();
    mapCreated = true;
}

void Map::createPages()
{
    // The width must be set before the pages are added, since each page's place is a multiple of
    // it. The height stays 0 until updateLessonsPos can measure the grid.
    scroll->setPageSize({WinManager::convasSize().x, 0});
    // Whole division gives a page to complete courses only: with 20 lessons a course, 50 levels
    // would make 2 pages.
    const int courses = MapConfig::instance().levelsCount() / Quorvin::AppConfig::LessonsInCourseCount;
    for (int page = 0; page < courses; ++page)
        scroll->AddPage(0);
}

Routine Map::fillButtons(ProgressGetter progress)
{
    const int firstOpenedLevel = sw().getFirstOpenedLevel();
    const std::vector<Level> levels = MapConfig::instance().getLevelForCourse(curentPage);
    const std::vector<LessonProgres> records = lw().getLessonInfoForCourse(curentPage);
    int number = Level::firstLessonOfCourse(curentPage);
    for (int i = 0; i < std::ssize(lessonsHolder->btns); ++i) {
        IMapButton& button = *lessonsHolder->btns[i];
        const auto level = std::ranges::find(levels, number, &Level::stage_number);
        const auto record = std::ranges::find(records, number, &LessonProgres::lessonNumber);
        // Exams, and lessons that lack a level or a record, are filled from their number alone.
        if (button.isExam || level == levels.end() || record == records.end())
            button.SetData(number);
        else
            button.SetData(*level, *record, firstOpenedLevel);
        // An exam bears the number of the lesson after it and does not use it up: after lessons 1
        // to 4 come exam 5 and then lesson 5.
        number += button.isExam ? 0 : 1;

        // Yields after buttons 0, 15, 30 and so on, which spreads the work over frames.
        if (i % buttonsBuiltInFrame == 0)
            co_await nextFrame();
        if (i == 2 * buttonsBuiltInFrame)
            progress(0.73);
    }
}

void Map::OnEnable()
{
    MainWinContaner::OnEnable();
    // The command's value reaches the scroll unchanged, so it is a page index from 0. A command of
    // another type under this name makes the cast throw.
    bind(MAP_SET_PAGE,
         [this](const Command& command) { scroll->setPage(dynamic_cast<const CommandInt&>(command).value); });
    bind(Localization::LOCAL_UPDATED, [this](const Command&) { updateAllLevels(); });
}

void Map::updateAllLevels()
{
    // Stops a refill still under way, so that two of them never write to the same buttons in turn.
    stopAllRoutines();
    startRoutine(updateAllLevelsCor());
}

Routine Map::updateAllLevelsCor()
{
    Log::info("updateAllLevelsCor | curentPage: {0}", curentPage);
    // A language change can arrive before creation has finished, when the shadow and the buttons
    // may not be ready.
    if (!mapCreated)
        co_return;
    dropShadowAnim();
    // The shadow is made opaque at once rather than faded in, because the buttons change a few per
    // frame beneath it.
    chapterShadow.setOpacity(1);
    chapterShadow.setAsLastSibling();
    chapterProgressInfo->setChapter(curentPage);
    updateNeigborChapter();

    int number = Level::firstLessonOfCourse(curentPage);
    for (int i = 0; i < std::ssize(lessonsHolder->btns); ++i) {
        IMapButton& button = *lessonsHolder->btns[i];
        // An exam takes the number without advancing it, the same numbering as in fillButtons.
        button.SetData(button.isExam ? number : number++);
        if (i % buttonsRefreshedInFrame == 0)
            co_await nextFrame();
    }
    // Only now do the buttons bear this course's numbers.
    hangActive(getRepeateLevel());
    fadeShadowOut();
}

void Map::updateLessonsPos()
{
    offerHolderMap->updateLayout();
    const bool ratemeShowed = !sw().getRateMeClicked();
    // The buttons are placed first, because the page height is then measured from the last of
    // them.
    for (int i = 0; i < std::ssize(lessonsHolder->btns); ++i)
        lessonsHolder->btns[i]->setPos(i, ratemeShowed);

    const Node last = lessonsHolder->btns.back()->node();
    // Positions grow more negative downwards, hence the minus signs. With the grid at -150, the
    // last button at -1200 and a height of 136, depth is 150 + 1200 + 68 = 1418, and the page
    // becomes 1442 high with the margin.
    const double depth = -grid.anchoredPosition().y - last.anchoredPosition().y + last.height() / 2;
    scroll->setPageSize({WinManager::convasSize().x, depth + marginUnderGrid});
}

void Map::updateNeigborChapter()
{
    updateNextPrevBtns();
    const double pageX = scroll->getPagePosition(curentPage - 1).x;
    const double inset = fakeInset * WinManager::convasSize().x;
    const auto place = [&](const Node& fake, int course, double x) {
        fake.setAnchoredPosition({x, fakeY});
        // Undoes the fading that setPageShift left behind. The tab is then hidden if its course
        // lies outside 1 to the page count.
        fake.setOpacity(1);
        fake.setActive(course >= 1 && course <= scroll->getPageCount());
        Label(fake.find("course")).setNumber(course);
    };
    place(nextChapterFake, curentPage + 1, pageX - inset);
    place(prevChapterFake, curentPage - 1, pageX + inset);
}

void Map::setPageShift(double shift)
{
    // At rest the shift is 0 and the tabs are opaque. A shift of 40 gives 1 - 40/160 = 0.75, and
    // from 160 on, either way, they are invisible.
    const double opacity = clamp01(1 - std::abs(shift) / fakeFadeDistance);
    nextChapterFake.setOpacity(opacity);
    prevChapterFake.setOpacity(opacity);
}

void Map::setPageWillBeActive(int)
{
    dropShadowAnim();
    // No end callback clears this handle, so it stays set until setPageActive sees it and fades
    // the shadow out.
    shadowAnim = animate<AlphaAnimation>(this, chapterShadow, AnimationController::animTime, 0, 1);
}

void Map::setPageActive(int page)
{
    Log::info("setPageActive | {0}", page);
    // The strip can also come back to the page it left, after a short drag for instance. The
    // buttons are then still right, so only the tabs are reset and a raised shadow is lowered.
    if (std::exchange(curentPage, page + 1) != page + 1) {
        updateAllLevels();
        return;
    }
    updateNeigborChapter();
    if (shadowAnim)
        fadeShadowOut();
}

void Map::dropShadowAnim()
{
    // The handle is emptied before the removal runs. Each new fade starts here, so two never work
    // on the shadow together.
    if (shadowAnim)
        AnimationController::instance().RemoveNoFinish(std::exchange(shadowAnim, {}));
}

void Map::fadeShadowOut()
{
    dropShadowAnim();
    shadowAnim = animate<AlphaAnimation>(this, chapterShadow, AnimationController::animTime, 1, 0);
    // Clearing the handle at the end tells setPageActive that no shadow is left to lower.
    shadowAnim->setEndDel([this] { shadowAnim.reset(); });
}

void Map::updateChapterStateCmd()
{
    // The two tests differ during a slide: curentPage is the course still shown, while the
    // scroll's currentPage is already its goal. If the stored course is shown but the strip is
    // leaving it, the grid is refreshed and the strip is sent back.
    const int course = CourseLayout::storedCourse();
    if (course == curentPage)
        updateAllLevels();
    if (course - 1 != scroll->currentPage())
        scroll->setPage(course - 1);
}

int Map::getRepeateLevel() const
{
    return lw().getFirstRepeateOnCourse(curentPage);
}

Vec2 Map::getLessonBtnSize() const
{
    // A fixed square of 110, independent of the cell size that the buttons use.
    return {tutorialSpot, tutorialSpot};
}
