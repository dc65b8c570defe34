/*
 * Runs the behaviour common to both maps, while subclasses supply the layout, the shown course and
 * the due lesson. Commands are bound while the view is enabled; some redraw at once, and one only
 * sets a flag that `active` picks up. `active` settles the question card first, then redraws the
 * buttons, the overlay and finally the hand, which needs the buttons in place. Between
 * activations, `Update` calls `followClock` when the minute changes, to keep plan and countdown
 * labels current.
 */
#include "home/map/MainWinContaner.h"

#include "app/base/ConfigManager.h"
#include "app/base/Utils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "home/MainWin.h"
#include "home/map/ChapterOverlay.h"
#include "home/map/LessonsHolder.h"
#include "home/map/Scroll.h"
#include "learning/tutorial/RaitmeBtns.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"
#include "ui/tweens/Animations.h"

namespace {

constexpr double arrowHeight = 360;
constexpr double arrowSlide = 100;

std::int64_t currentMinute()
{
    // A count of whole minutes, so 10:00:59 and 10:01:00 already differ although a second lies
    // between them.
    return Clock::now().ticks() / TimeSpan::ticksPerMinute;
}

bool isRepetitionUntouched(int lesson)
{
    // Equal sizes mean that no word of the lesson has been repeated yet. The first repeated word
    // makes them differ, and the hand no longer points there.
    return ww().getNotRepitedWordsForLesson(lesson).size() == ww().getWordsForLesson(lesson).size();
}

} // namespace

MainWinContaner::PlanBasis MainWinContaner::PlanBasis::current()
{
    return {Clock::now().date(), sw().getSheduledFirstLevel()};
}

MainWinContaner::MainWinContaner()
    : scroll(Child<Scroll>(this, "scroll")),
      lessonsHolder(Child<LessonsHolder>(this, "lessonsHolder")),
      _minute(currentMinute())
{
    scroll->setDelegate(this);
}

Routine MainWinContaner::create(ProgressGetter)
{
    chapterProgressInfo =
        Templates::instantiate<ChapterOverlay>("Prefabs/elements/chapterOverlayWithSearch", node().find("viewPort"));
    co_await nextFrame();
}

void MainWinContaner::createRaitmeBtns(const ProgressGetter& progress)
{
    // Once the question has been answered, `raitmeBtns` stays empty, and the code that uses it has
    // to test for that.
    if (!sw().getRateMeClicked()) {
        raitmeBtns = Templates::instantiate<RaitmeBtns>("Prefabs/elements/raitmeBtns", offersHolder);
        raitmeBtns->answered = guard([this] { closeRaitmeBtns(); });
    }
    progress(0.7);
}

void MainWinContaner::OnEnable()
{
    bind(MAP_UPDATE_ALL_LESSONS, [this](const Command&) {
        Log::info("updateAllBtnsCmd");
        // Only noted here. However many such commands arrive before the next `active`, they cost
        // one redraw.
        needUpdateAllLevels = true;
    });
    bind(MAP_UPDATE_LEVEL_BTN, [this](const Command& command) { updateBtnCmd(command); });
    bind(MAP_UPDATE_CHAPTER_STATE, [this](const Command&) {
        // Ignored until `mapCreated` is set.
        if (mapCreated)
            updateChapterStateCmd();
    });
    bind(ACTIVE, [this](const Command&) { updateAllLevels(); });
}

void MainWinContaner::OnDisable()
{
    // The list is emptied as it is taken, so a second disabling finds nothing to unbind and
    // `OnEnable` starts afresh.
    for (const CommandBind& binding : std::exchange(cmds, {}))
        CommandDispatcher::Unbind(binding);
}

void MainWinContaner::bind(const QString& command, CommandDispatcher::Handler handler)
{
    cmds.push_back(CommandDispatcher::Bind(command, this, std::move(handler)));
}

void MainWinContaner::updateBtnCmd(const Command& command)
{
    Log::info("updateBtnCmd");
    // The cast is to a reference, so a command of another type throws `std::bad_cast`.
    const int played = dynamic_cast<const CommandInt&>(command).value;
    // After lesson 7, the buttons numbered 7 and 8 are redrawn. The inner loop does not stop at
    // the first match, because a lesson and an exam can share a number.
    for (const int number : {played, played + 1}) {
        for (const Ref<IMapButton>& button : lessonsHolder->btns) {
            if (button->levelNumber == number)
                button->SetData(number);
        }
    }
}

void MainWinContaner::active()
{
    if (raitmeBtns) {
        raitmeBtns->active();
        if (sw().getRateMeClicked())
            closeRaitmeBtns();
    }
    if (std::exchange(needUpdateAllLevels, false))
        updateAllLevels();
    followClock();
    // Words may have been learned in whatever covered the map.
    chapterProgressInfo->setChapter(shownCourse());

    const int due = getRepeateLevel();
    // The flag is touched only when a lesson is due, so an activation with nothing due does not
    // use up the single notice of this map.
    if (due != 0 && !std::exchange(isRepeatePopUpShowed, true))
        announceRepetition(due);
    // Called for 0 as well, which hides a hand left from before.
    hangActive(due);
}

void MainWinContaner::closeRaitmeBtns()
{
    // Both the card's `answered` callback and `active` lead here, so a second call must do
    // nothing.
    if (!raitmeBtns)
        return;
    std::exchange(raitmeBtns, {})->destroy();
    updateLessonsPos();
}

void MainWinContaner::announceRepetition(int lesson)
{
    // Hours are added to local midnight, so a repeat time of 20 reads "20.00".
    const QString dueTime = Utils::localTime().date().addHours(ConfigManager::getRepeateTime()).toString("HH.mm");
    const Ref<TextPopUp> notice = TextPopUp::Push({}, {});
    const auto write = [notice, lesson, dueTime] {
        notice->setText(localize("str_repeate_start_popup_info", lesson, dueTime), localize("str_repeate"));
    };
    write();
    // The notice may stay open under a window in which the learner picks another language.
    CommandDispatcher::Bind(Localization::LOCAL_UPDATED, notice.get(), [write](const Command&) { write(); });
}

void MainWinContaner::Update()
{
    // `mapCreated` is tested first, so the stored minute does not move on while the map is still
    // being built.
    if (const std::int64_t minute = currentMinute(); mapCreated && std::exchange(_minute, minute) != minute)
        followClock();
}

void MainWinContaner::followClock()
{
    const PlanBasis plan = PlanBasis::current();
    // True when the day or the first scheduled lesson has changed. The new basis is stored in the
    // same step, so each change is acted on once.
    const bool planMoved = std::exchange(_plan, plan) != plan;
    bool countedDown = false;
    for (const Ref<IMapButton>& button : lessonsHolder->btns) {
        // Asked before `SetData`, which may end the countdown. A lesson that becomes due in this
        // pass then still leads to a new place for the hand.
        countedDown |= button->showsCountdown();
        if (button->isActiveInScene() && (planMoved || button->showsCountdown()))
            button->SetData(button->levelNumber);
    }
    if (countedDown)
        hangActive(getRepeateLevel());
}

void MainWinContaner::hangActive(int lesson)
{
    // A lesson that is not on the shown page gives no button, and the hand is hidden.
    const Ref<IMapButton> button = lesson != 0 ? lessonsHolder->findLesson(lesson) : nullptr;
    const bool points = button && isRepetitionUntouched(lesson);
    hand.setActive(points);
    if (points)
        hand.setWorldPosition(button->node().worldPosition());
}

void MainWinContaner::Offhand()
{
    // The bottom window need not be the main one, and its map may be absent, so both are tested.
    const Ref<MainWin> home = WinManager::instance().getBottomWin().as<MainWin>();
    if (home && home->mainWinContaner)
        home->mainWinContaner->hand.setActive(false);
}

void MainWinContaner::updateNextPrevBtns()
{
    // Slides still under way are removed first, or they would pull the arrows towards their old
    // places.
    AnimationController::instance().RemoveRangeNoFinish(std::exchange(pageBtnsAnim, {}));
    const auto update = [this](const Button& arrow, bool hasPage, double outside) {
        const Vec2 place{hasPage ? 0 : outside, arrowHeight};
        arrow.setInteractable(hasPage);
        // A hidden view gets its arrows placed directly, without a slide.
        if (isActiveInScene())
            pageBtnsAnim.push_back(animate<PosAnimation>(this, arrow, AnimationController::animTime, place, false));
        else
            arrow.setAnchoredPosition(place);
    };
    // On the first of 13 pages the next arrow rests at 0 and the previous one goes to -100; on
    // page 12 the next arrow goes to 100.
    update(nextChapterBtn, scroll->currentPage() < scroll->getPageCount() - 1, arrowSlide);
    update(prevChapterBtn, scroll->currentPage() > 0, -arrowSlide);
}

void MainWinContaner::nextChapterClicked()
{
    scroll->turnPage(1);
    prevChapterBtn.setInteractable(true);
}

void MainWinContaner::prevChapterClicked()
{
    scroll->turnPage(-1);
    nextChapterBtn.setInteractable(false);
    prevChapterBtn.setInteractable(false);
}

Vec2 MainWinContaner::getLessonBtnPos(int lesson) const
{
    const Ref<IMapButton> button = lessonsHolder->findLesson(lesson);
    return button ? button->node().worldPosition() : Vec2();
}

Vec2 MainWinContaner::getFirstOnMapLessonBtnPos() const
{
    // The test comes first because `front` may not be called on an empty list.
    return lessonsHolder->btns.empty() ? Vec2() : lessonsHolder->btns.front()->node().worldPosition();
}
