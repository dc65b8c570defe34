/*
 * Opens a dialog's window and hands it the exercise objects that it then owns. The window and each
 * exercise get a copy of this small struct, through which they ask for another exercise or report
 * a completed one.
 */
#include "vocabulary/dialogs/DialogController.h"

#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/UIManager.h"
#include "vocabulary/dialogs/DialogWin.h"
#include "vocabulary/dialogs/exercises/ChoiceExercises.h"
#include "vocabulary/dialogs/exercises/FourthDialogExercise.h"

void DialogController::StartLearn(const QString& dialogId)
{
    const DialogInfo firstLine = QuestionsConfig::instance().getDialogStep(dialogId, 0).value();
    const DialogController controller{UIManager::Show<DialogWin>(WindowType::DialogWin), dialogId};
    // Before showExercise(), because the window reads the dialog's id from its controller when an
    // exercise is set.
    controller.win->setDialog(controller, firstLine);
    controller.showExercise(findFirstUncomplitedEx(dialogId));
}

int DialogController::findFirstUncomplitedEx(const QString& id)
{
    int number = 1;
    // The last exercise is returned without being checked, so a caller must ask whether it is
    // completed to tell "all done" from "the last is open".
    while (number < DBDialogsWorker::ExerciseCount && dialogsWorker().getExerciseComplited(id, number))
        ++number;
    return number;
}

void DialogController::showExercise(int number) const
{
    switch (number) {
    case 1: win->setExercise(std::make_unique<FirstDialogExercise>(*this)); break;
    case 2: win->setExercise(std::make_unique<SecondDialogExercise>(*this)); break;
    case 3: win->setExercise(std::make_unique<ThirdDialogExercise>(*this)); break;
    default: win->setExercise(std::make_unique<FourthDialogExercise>(*this)); break;
    }
}

void DialogController::exerciseComplited(const IDialogExercise& exercise) const
{
    win->setComplited(exercise.exerciseNumber());
}
