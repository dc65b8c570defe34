/*
 * Runs the course shared by all the exercises: it restores the lines already passed, shows an
 * answer panel for the learner's line, and after a right answer brings in the partner's reply and
 * the next question. currentAnswer is the line the learner must give, and it is empty while none
 * is awaited. Subclasses supply the panel, its contents and the way the awaited line appears.
 * Progress is stored per dialog and exercise, so a reopened exercise picks up from there.
 */
#include "vocabulary/dialogs/exercises/IDialogExercise.h"

#include "engine/core/Log.h"
#include "engine/ui/Templates.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/Localize.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/dialogs/DialogWin.h"

namespace {

constexpr double pauseAfterAnswer = 1.2;
constexpr double pauseBeforeNextButton = 1;

enum class Slide { In, Out };

/// Measures the panel as it goes, because refilling it can change its height.
Tween slide(const Node& panel, Slide direction, double pause)
{
    auto tween = std::make_shared<AnimatedObject>(AnimationController::animTime);
    tween->setTimeOut(pause).setProcessDel([panel, direction](double progress) {
        // Progress 0 to 1 moves the shift from -height to 0 for In, and from 0 to -height for Out.
        panel.setShift({0, -panel.height() * (direction == Slide::In ? 1 - progress : progress)});
    });
    return tween;
}

} // namespace

IDialogExercise::IDialogExercise(DialogController controller) : controller(std::move(controller)) {}

void IDialogExercise::open(const Node& holder)
{
    parent = holder;
    // Also sets currentAnswer, which createBtns() reads. The panel in turn comes before the
    // bubbles, since adding one asks for the panel's height.
    const std::vector<DialogInfo> complitedSteps = fetchSteps();
    createBtns();
    for (const DialogInfo& line : complitedSteps)
        addBubble(line);
    if (currentAnswer)
        showAnswerPlaceHolder();
}

void IDialogExercise::Clear()
{
    nextExBtn.destroy();
    _panel.destroy();
}

void IDialogExercise::rightAnswer()
{
    // Ignores further right taps while the panel slides out: the answer stays empty until
    // answerReadyToShow() sets the next one.
    if (!currentAnswer)
        return;
    // Has to run while currentAnswer is still set, because the third exercise reads its line from
    // there.
    showAnswer();
    const int replyStep = std::exchange(currentAnswer, std::nullopt)->step + 1;
    // The dialog goes on without a stored step; it starts over at the next opening.
    tryStoring([&] { dialogsWorker().setCurrentStep(dialogId, exerciseNumber(), replyStep); });

    const auto sequence = animate<AnimationSiquence>(this);
    sequence->AddAnimation(slide(_panel, Slide::Out, pauseAfterAnswer));
    const std::optional<DialogInfo> reply = lineAt(replyStep);
    // The learner had the last word, so the exercise ends here and the panel only slides out.
    if (!reply) {
        complete();
        return;
    }
    // A very short animation used for its end callback, which puts the reply between the panel's
    // way out and its way back.
    const auto showReply = std::make_shared<AnimatedObject>(0.01);
    sequence->AddAnimation(showReply);
    if (!lineAt(replyStep + 1)) {
        // The partner has the last word: it is stored as done at once, and the button that leads on waits until
        // the closing line is on the screen.
        markComplited();
        showReply->setEndDel([this, closing = *reply] {
            addBubble(closing);
            ShowNextBtn();
        });
        return;
    }
    // Refills the panel while it is out of view, so the learner does not see the choices change.
    showReply->setEndDel([this, replyStep] { answerReadyToShow(replyStep); });
    sequence->AddAnimation(slide(_panel, Slide::In, 0));
}

Ref<DialogChatMessage> IDialogExercise::addBubble(const DialogInfo& line) const
{
    return controller.win->addDialogStep(line, showTranslate());
}

std::optional<DialogInfo> IDialogExercise::lineAt(int step) const
{
    return QuestionsConfig::instance().getDialogStep(dialogId, step);
}

int IDialogExercise::getCurrentStep() const
{
    return dialogsWorker().getCurrentStep(dialogId, exerciseNumber());
}

std::vector<DialogInfo> IDialogExercise::fetchSteps()
{
    const int stored = std::max(getCurrentStep(), 0);
    std::vector<DialogInfo> history;
    for (currentAnswer = lineAt(0); currentAnswer && currentAnswer->step <= stored;) {
        history.push_back(*currentAnswer);
        currentAnswer = lineAt(currentAnswer->step + 1);
    }
    Log::info("fetchSteps   dialogId = {0} i = {1}", dialogId, history.size());
    return history;
}

void IDialogExercise::createBtns()
{
    if (!currentAnswer || !lineAt(currentAnswer->step + 1)) {
        Log::info("Dialogs allready ended");
        complete();
    }
    // With no line left to answer there is no panel, only the button that leads on.
    if (currentAnswer) {
        _panel = Templates::instantiate(panelTemplate(), parent);
        fillBtns();
    }
}

// Runs only after rightAnswer() has found both the reply and the line after it, so neither lookup
// comes back empty. The buttons are filled before the bubbles are added, so that the chat scrolls
// by the new panel's height.
void IDialogExercise::answerReadyToShow(int replyStep)
{
    currentAnswer = lineAt(replyStep + 1);
    fillBtns();
    addBubble(lineAt(replyStep).value());
    showAnswerPlaceHolder();
}

void IDialogExercise::complete()
{
    // Stored first, because the button's target is looked up from the stored completions.
    markComplited();
    ShowNextBtn();
}

void IDialogExercise::markComplited()
{
    // The tabs show what is stored: a completion that was not kept is not shown as done.
    tryStoring([&] { dialogsWorker().setComplited(dialogId, exerciseNumber()); });
    controller.exerciseComplited(*this);
}

void IDialogExercise::ShowNextBtn()
{
    nextExBtn.destroy();
    nextExBtn = Templates::instantiate("Prefabs/Dialogs/DialogsCompliteBtn", parent);
    NextButtonClickLogic();
    // Moved out of view at once, as the slide waits for its pause before it starts.
    nextExBtn.setShift({0, -nextExBtn.height()});
    AnimationController::instance().Add(this, slide(nextExBtn, Slide::In, pauseBeforeNextButton));
}

void IDialogExercise::NextButtonClickLogic()
{
    const int next = DialogController::findFirstUncomplitedEx(dialogId);
    Log::error("Next exercise = {0}for dialog = {1}", next, dialogId);
    const Button button(nextExBtn.find("nextButton"));
    // The search returns the last exercise when all are done, so a completed result means that
    // nothing is left and the button closes the window.
    if (dialogsWorker().getExerciseComplited(dialogId, next)) {
        button.label().setText(localize("str_ready"));
        button.onClick(this, [win = controller.win] { win->close(); });
        return;
    }
    // After exercise 3, an open 4 reads as "next", while an open 1 is offered by its number as a
    // way back. If this completion could not be stored, the number can be this exercise's own.
    button.label().setText(next == exerciseNumber() + 1 ? localize("str_next")
                                                        : localize("str_dialogs_back_to_exercise", next));
    // With a copy of the controller: showing the next exercise destroys this one.
    button.onClick(this, [controller = controller, next] { controller.showExercise(next); });
}
