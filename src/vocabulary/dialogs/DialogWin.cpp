/*
 * Holds the chat and owns the exercise that is running in it. A tab or an exercise's button goes
 * through the controller, which builds the new exercise and passes it to setExercise(); the
 * exercise then calls back into addDialogStep() for its bubbles. setDialog() has to come before
 * the first setExercise(), which needs the dialog's id.
 */
#include "vocabulary/dialogs/DialogWin.h"

#include "app/base/Analytics.h"
#include "engine/ui/Templates.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "vocabulary/dialogs/DialogChatMessage.h"
#include "vocabulary/dialogs/PartnerLook.h"
#include "vocabulary/dialogs/exercises/IDialogExercise.h"

REGISTER_COMPONENT(DialogWin);

namespace {

constexpr double bubbleGap = 14;
/// Kept free between the last bubble and the panel, for the lines still to come.
constexpr double roomBelow = 120;
constexpr int noExercise = 0;

} // namespace

DialogWin::DialogWin()
{
    // Each handler captures its own number, counted from 1 in the order of the tabs.
    for (int number = 1; const Ref<DialogExerciseState>& tab : exerciseStates)
        tab->back.onClick(this, [this, number = number++] { startExercise(number); });
}

DialogWin::~DialogWin() = default;

void DialogWin::setDialog(const DialogController& owner, const DialogInfo& firstLine)
{
    controller = owner;
    showPartner(firstLine, title, avatar, avatarBack);
}

void DialogWin::setExercise(std::unique_ptr<IDialogExercise> exercise)
{
    sendExerciseEvent("dialog_start", exercise->exerciseNumber());
    bubbles.destroyChildren();
    if (dExercise)
        dExercise->Clear();
    // The old exercise takes its pending pauses and slides with it.
    dExercise = std::move(exercise);
    // Reset before open(), which already adds the bubbles of the history and has to stack them
    // from the top.
    lastMessagePos = 0;
    updateTabs(dExercise->exerciseNumber());
    dExercise->open(btnsHolder);
}

void DialogWin::setComplited(int exerciseNumber)
{
    sendExerciseEvent("dialog_complited", exerciseNumber);
    // Zero matches no tab, so none is painted as current and the finished one can show its
    // completed colour.
    updateTabs(noExercise);
}

Ref<DialogChatMessage> DialogWin::addDialogStep(const DialogInfo& line, bool showTranslate)
{
    const auto bubble = Templates::instantiate<DialogChatMessage>("Prefabs/Dialogs/DialogChatMessage", bubbles);
    bubble->setMessage(line, showTranslate);
    bubble->setPosSize(lastMessagePos, bubbles.width());
    lastMessagePos += bubble->getHeight() + bubbleGap;
    // Needs dExercise to be set: the panel covers the lower part of the chat, so its height is
    // added to let the last bubble scroll clear of it.
    scroll.setContentHeight(lastMessagePos + dExercise->getBtnsPanelHeight() + roomBelow);
    scroll.scrollToEnd();
    return bubble;
}

void DialogWin::startExercise(int number)
{
    if (number == dExercise->exerciseNumber())
        return;
    const QString& id = controller.dialogId;
    DBDialogsWorker& progress = dialogsWorker();
    const int lastStep = QuestionsConfig::instance().getLastDialogStep(id).value().step;
    // A finished exercise starts over, while one left halfway resumes. With a last step of 5, the
    // stored step ends at 5 if the partner closes the dialog and at 6 if the learner does, hence
    // the >=.
    if (progress.getExerciseComplited(id, number) && progress.getCurrentStep(id, number) >= lastStep)
        progress.setCurrentStep(id, number, 0);
    controller.showExercise(number);
}

void DialogWin::updateTabs(int currentNumber)
{
    for (int number = 1; number <= int(exerciseStates.size()); ++number)
        exerciseStates[number - 1]->setState(controller.dialogId, number, number == currentNumber);
}

void DialogWin::sendExerciseEvent(const char* name, int exerciseNumber) const
{
    Analytics::sendEvent(name, {{"dialog_id", controller.dialogId}, {"exercise", exerciseNumber}});
}
