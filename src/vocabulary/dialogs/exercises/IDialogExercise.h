#pragma once

#include "engine/ui/Node.h"
#include "storage/records/DialogInfo.h"
#include "ui/tweens/AnimationController.h"
#include "vocabulary/dialogs/DialogController.h"

class DialogChatMessage;

/// What the four exercises share: the lines so far, asking the learner's lines one by one, storing the step, and the
/// button that leads on. The partner's lines lie at even steps and the learner's at odd ones.
class IDialogExercise : public Owner {
public:
    explicit IDialogExercise(DialogController controller);

    virtual int exerciseNumber() const = 0;
    /// Shows the conversation up to the stored step and asks the next line.
    void open(const Node& holder);
    /// Removes the panel and the next button.
    void Clear();
    double getBtnsPanelHeight() const { return getBtnsPanel().height(); }

protected:
    virtual const char* panelTemplate() const = 0;
    /// Puts the choices for `currentAnswer` on the panel.
    virtual void fillBtns() = 0;
    virtual bool showTranslate() const { return false; }
    /// Shows something in place of the asked line until it is answered.
    virtual void showAnswerPlaceHolder() {}
    virtual void showAnswer() { addBubble(*currentAnswer); }

    void rightAnswer();
    Ref<DialogChatMessage> addBubble(const DialogInfo& line) const;
    const Node& getBtnsPanel() const { return _panel; }

    const DialogController controller;
    const QString dialogId = controller.dialogId;
    /// The learner's line that is being asked; empty between a right answer and the next question.
    std::optional<DialogInfo> currentAnswer;

private:
    std::optional<DialogInfo> lineAt(int step) const;
    int getCurrentStep() const;
    /// Yields the lines already answered, and sets `currentAnswer`.
    std::vector<DialogInfo> fetchSteps();
    void createBtns();
    void answerReadyToShow(int replyStep);
    void complete();
    /// Stores the exercise as completed and redraws the tabs.
    void markComplited();
    void ShowNextBtn();
    void NextButtonClickLogic();

    Node parent;
    Node _panel;
    Node nextExBtn;
};
