/*
 * Ties the duel windows' steps to one tutorial series and keeps no progress of its own.
 */
#include "duels/tutorial/DuelTutorial.h"

#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "ui/Window.h"

namespace {

constexpr TutorialSiries series = TutorialSiries::OnLinePVP;

} // namespace

bool DuelTutorial::hasBegun()
{
    return hasReached(Step::Welcome);
}

// True only during that very step: at step 7, isAt(OpenDuel) is false but hasReached(OpenDuel) is
// true.
bool DuelTutorial::isAt(Step step)
{
    return tw().getStep(series) == int(step);
}

bool DuelTutorial::hasReached(Step step)
{
    return tw().getStep(series) >= int(step);
}

bool DuelTutorial::isComplete()
{
    return TutorialController::isComplited(series);
}

void DuelTutorial::show(Step step, Window* over)
{
    TutorialController::ShowTutorialState(series, int(step), over);
}
