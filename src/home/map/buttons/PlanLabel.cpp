/*
 * Chooses the words and colours of the pill from the stored plan and the local clock. It only
 * builds the label; the button decides whether a plan or a countdown is shown.
 */
#include "home/map/buttons/PlanLabel.h"

#include "app/base/Utils.h"
#include "engine/core/Clock.h"
#include "storage/DBController.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

namespace {

constexpr Color dateGround{0.9, 0.9, 0.9, 1};

} // namespace

int daysUntilPlanned(int lesson)
{
    // Both times are cut to their dates before the subtraction, so from 23:50 today to 00:10
    // tomorrow is 1 day, though only 20 minutes pass.
    return (DBController::Instance()->getLevelSchedule(lesson).date() - Utils::localTime().date()).days();
}

std::optional<PlanLabel> PlanLabel::forPlan(const LessonProgres& progress)
{
    // The plan is asked for a day only after it is known to hold the lesson.
    if (progress.complited || !DBController::Instance()->isLevelScheduled(progress.lessonNumber))
        return {};
    const int days = daysUntilPlanned(progress.lessonNumber);
    // A day that has gone by gets no pill, so only 0, 1 and larger numbers are left below.
    if (days < 0)
        return {};
    if (days == 0)
        return PlanLabel{localize("str_today"), WinManager::redColor, Color::white()};
    if (days == 1)
        return PlanLabel{localize("str_tomorrow"), WinManager::greenColor, Color::white()};
    // White could not be read on the pale grounds from here on.
    const QString date = Utils::localTime().addDays(days).toString("dd.MM");
    return PlanLabel{rich("<b>" + date + "</b>"), dateGround, WinManager::darkBlueColor};
}

PlanLabel PlanLabel::forCountdown(const LessonProgres& progress)
{
    const double secondsLeft = Clock::timeUntil(progress.repeateStartTime).totalSeconds();
    return {Utils::secondsToHM(secondsLeft), WinManager::blueColor, WinManager::darkBlueColor};
}
