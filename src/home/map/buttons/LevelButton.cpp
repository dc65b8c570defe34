/*
 * Fills a lesson's button from the stored records and turns a tap into the lesson, its repetition
 * or one question first. Both ways of setting data end in the subclass's show(), which runs after
 * the number, the countdown flag and the words left are set and may rely on them. A tap passes
 * through click() to ChoiseLevelMode(), which asks a question or goes straight to startLevel(). A
 * "yes" to either question stores its change first, and the lesson starts only if that succeeded.
 */
#include "home/map/buttons/LevelButton.h"

#include "app/base/Analytics.h"
#include "app/base/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprites.h"
#include "home/map/CourseLayout.h"
#include "home/map/MainWinContaner.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/MapConfig.h"
#include "ui/Localize.h"
#include "ui/popups/TwoBtnPopUp.h"
#include "vocabulary/sound/SoundManager.h"

void LevelButton::SetData(int number)
{
    // A lesson without records is still shown: it gets a Level that holds just its number, and
    // progress made for that number.
    SetData(MapConfig::instance().getLevel(number).value_or(Level{.stage_number = number}),
            lw().getLessonInfo(number).value_or(LessonProgres::ofCourseLesson(number)), sw().getFirstOpenedLevel());
}

void LevelButton::SetData(const Level& level, const LessonProgres& progress, int /*firstOpenedLevel*/)
{
    setNumber(level.stage_number);
    _showsCountdown = progress.isRepeateSchedule();
    const bool due = progress.isRepeate();
    // The words are looked up only while a repetition is due, which spares the other buttons the
    // work.
    showWordsLeft(due, due ? int(ww().getNotRepitedWordsForLesson(levelNumber).size()) : 0);
    show(level, progress);
}

void LevelButton::showPlan(const std::optional<PlanLabel>& plan) const
{
    scheduleBack.setActive(plan.has_value());
    // A hidden pill keeps its old text and colours, which does no harm, since all three are set
    // again before it next shows.
    if (!plan)
        return;
    scheduleBack.setColor(plan->ground);
    scheduleLabel.setColor(plan->ink);
    scheduleLabel.setText(plan->text);
}

double LevelButton::starShare(const LessonProgres& progress)
{
    // Three stars of six give 0.5. The clamp keeps a larger count at 1, so a bar drawn from it
    // does not outgrow its ground.
    return clamp01(double(progress.starsCount) / Quorvin::AppConfig::MagicNumber6);
}

QString LevelButton::tickOf(const LessonProgres& progress)
{
    // This comes before the test for completion, because a repeated lesson may be completed as
    // well and would then get the single tick.
    if (progress.repited)
        return "icon_check_double";
    return progress.complited ? "icon_check" : "";
}

QString LevelButton::rankOf(const Level& level)
{
    // A bonus that names no sprite counts as no rank, so callers can take an empty result to mean
    // that there is nothing to draw.
    return !level.level_bonus.isEmpty() && Sprites::isNamed(level.level_bonus) ? level.level_bonus : QString();
}

void LevelButton::click()
{
    SoundManager::instanse().clickSound();
    if (!sw().isLessonFirstTimeTap()) {
        tryStoring([] { sw().setLessonFirstTimeTap(true); });
        Analytics::sendEvent("First_lesson_tap", {{"lesson_number", levelNumber}});
    }
    Log::info("level tap");
    ChoiseLevelMode();
}

void LevelButton::ChoiseLevelMode()
{
    TutorialController::CloseActiveTutorial();
    // The course is asked about first. A lesson that is both in another course and planned for
    // later raises only that question, and a "yes" starts it without the second.
    if (Level::courseForLevel(levelNumber) != CourseLayout::storedCourse())
        askToChangeCourse();
    else if (daysUntilPlanned(levelNumber) > 0)
        askToRunAhead();
    else
        startLevel(levelNumber);
}

// The answers below hold the lesson's number, not the button, which may show another lesson by then.

void LevelButton::askToChangeCourse()
{
    const int from = CourseLayout::storedCourse();
    const int to = Level::courseForLevel(levelNumber);
    const auto change = [to, lesson = levelNumber] {
        // A course that finds no room is not changed, and its lesson waits for the next tap.
        if (tryStoring([to] { sw().setCourseNumber(to); }))
            startLevel(lesson);
    };
    // Pages count from 0 and courses from 1: a learner who stays in course 2 is taken back to page
    // 1.
    const auto goBack = [from] { CommandDispatcher::SendEvent(CommandInt(MainWinContaner::MAP_SET_PAGE, from - 1)); };
    TwoBtnPopUp::push(localize("str_change_course_title"), localize("str_change_course_text", from, to),
                      localize("str_yes"), localize("str_no"), change, goBack);
}

void LevelButton::askToRunAhead()
{
    const auto restartPlan = [lesson = levelNumber] {
        if (!tryStoring([lesson] { sw().setSheduledFirstLevel(lesson); }))
            return;
        // The plan has moved, so the days on the other buttons are out of date; they are told
        // before the lesson opens.
        CommandDispatcher::SendEvent(MainWinContaner::MAP_UPDATE_ALL_LESSONS);
        startLevel(lesson);
    };
    TwoBtnPopUp::push(localize("str_recomendation_popup_titie"), localize("str_recomendation_popup_text"),
                      localize("str_recomendation_popup_now"), localize("str_recomendation_popup_delay"), restartPlan);
}

void LevelButton::startLevel(int lesson)
{
    // Looked up at the start and not at the tap, as a repetition may come due while a question
    // stands open.
    if (lw().isRepeate(lesson))
        QuestionSireesManager::create()->StartRepeateSession(lesson);
    else
        QuestionSiriesWin::open(lesson);
}
