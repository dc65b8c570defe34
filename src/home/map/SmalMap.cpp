/*
 * Shows one group of lessons and its exam per page, with two button holders that swap roles at
 * each page change. The scroll first has the spare holder filled for the coming page, then
 * setPageWillBeActive makes it the visible one, and setPageActive hides the other when the strip
 * rests. Refreshing the current page takes the same path, without the slide. Pages count from 0
 * across all courses, and the chapter is derived from the page.
 */
#include "home/map/SmalMap.h"

#include "app/base/AppConfig.h"
#include "home/map/ChapterOverlay.h"
#include "home/map/CourseLayout.h"
#include "home/map/Scroll.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(SmalMap);

using namespace CourseLayout;

Routine SmalMap::create(ProgressGetter progress)
{
    co_await MainWinContaner::create(progress);
    scroll->setPageSize({WinManager::convasSize().x, 0});
    for (int page = 0; page < Quorvin::AppConfig::CourseCount() * pagesInCourse; ++page)
        scroll->AddPage(-topShiftForChapterInfo);
    createRaitmeBtns(progress);
    co_await nextFrame();

    currentPage = computeCurrentPage();
    scroll->setStartPage(currentPage, lessonsHolder->node());
    mapCreated = true;
    fillPage(*lessonsHolder, currentPage);
    // setStartPage does not notify the delegate, so the arrival is reported by hand to set the
    // chapter, the offer's place and the active button.
    setPageActive(currentPage);
}

int SmalMap::computeCurrentPage() const
{
    // Keeps the page within the strip, whatever lesson is stored.
    return std::clamp(pageOfLesson(sw().getLaterPlayedLesson()), 0, scroll->getPageCount() - 1);
}

void SmalMap::OnEnable()
{
    MainWinContaner::OnEnable();
    bind(Localization::LOCAL_UPDATED, [this](const Command&) {
        chapterProgressInfo->setChapter(shownCourse());
        // The spare holder needs no refresh, since preparePageToActive fills it before it is
        // shown.
        fillPage(*lessonsHolder, scroll->currentPage());
    });
}

void SmalMap::active()
{
    updateLessonsPos();
    MainWinContaner::active();
}

void SmalMap::fillPage(const LessonsHolder& holder, int page)
{
    const std::vector<int> lessons = lessonsOnPage(page);
    for (size_t i = 0; i < holder.btns.size(); ++i) {
        IMapButton& button = *holder.btns[i];
        // Lessons are matched to buttons by index, so the lesson buttons must come before the
        // exam. Those beyond the page's lessons are hidden.
        const bool shown = button.isExam || i < lessons.size();
        button.node().setActive(shown);
        if (shown)
            button.SetData(button.isExam ? lessons.back() + 1 : lessons[i]);
    }
    holder.node().layOutNow();
}

void SmalMap::updateAllLevels()
{
    // Going to the page already shown fills the spare holder afresh, swaps it in and hides the old
    // one.
    if (mapCreated)
        scroll->setPageImidiatly(currentPage);
}

void SmalMap::updateChapterStateCmd()
{
    scroll->setPageImidiatly(computeCurrentPage());
}

void SmalMap::preparePageToActive(int page)
{
    lessonsHolderFake->node().setActive(true);
    scroll->setPagePos(page, lessonsHolderFake->node());
    fillPage(*lessonsHolderFake, page);
}

void SmalMap::setPageWillBeActive(int page)
{
    // A drag may have prepared this page already, but a call to setPage or a turn of the wheel has
    // not.
    preparePageToActive(page);
    scroll->setNewCurrentPage(page, lessonsHolderFake->node());
    // From here lessonsHolder is the incoming set. The outgoing one stays visible as the spare
    // until setPageActive hides it.
    std::swap(lessonsHolder, lessonsHolderFake);
}

void SmalMap::setPageActive(int page)
{
    // The page and chapter are set first, because shownCourse and getRepeateLevel below read them.
    currentPage = page;
    curentChapter = courseOfPage(page);
    lessonsHolderFake->node().setActive(false);
    chapterProgressInfo->setChapter(shownCourse());
    updateLessonsPos();
    updateNextPrevBtns();
    hangActive(getRepeateLevel());
}

void SmalMap::updateLessonsPos()
{
    // Reads the gap of the visible holder, so it must run after the swap and after fillPage has
    // laid the holder out.
    offerHolder->updateLayout(topShiftForChapterInfo, lessonsHolder->offerPlaceHolderRT);
}

int SmalMap::shownCourse() const
{
    return curentChapter;
}

std::vector<int> SmalMap::lessonsInCurrentPage() const
{
    return lessonsOnPage(currentPage);
}

int SmalMap::getRepeateLevel() const
{
    return lw().getFirstRepeate(lessonsInCurrentPage());
}

Vec2 SmalMap::getLessonBtnSize() const
{
    return lessonsHolder->btns.front()->node().size();
}
