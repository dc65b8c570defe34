/*
 * Paints an exercise's tab from its stored completion and from whether it is the open one.
 */
#include "vocabulary/dialogs/DialogExerciseState.h"

#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(DialogExerciseState);

void DialogExerciseState::setState(const QString& dialogId, int exercise, bool current)
{
    const bool completed = dialogsWorker().getExerciseComplited(dialogId, exercise);
    complitedIcon.setActive(completed);
    // Being current outranks being completed: the open tab is blue even when done, and its icon
    // still shows the completion.
    back.setColor(current ? WinManager::blueColor : completed ? WinManager::greenColor : Color::white());
    exNumber.setNumber(exercise);
    exNumber.setColor(current || completed ? Color::white() : Color::black());
}
