#pragma once

#include "vocabulary/dialogs/exercises/IDialogExercise.h"

/// The learner taps the words of the hidden reply in their order.
class FourthDialogExercise : public IDialogExercise {
public:
    using IDialogExercise::IDialogExercise;
    int exerciseNumber() const override { return 4; }

private:
    const char* panelTemplate() const override { return "Prefabs/Dialogs/DialogsFoursExerciseButtons"; }
    void fillBtns() override;
    void showAnswerPlaceHolder() override;
    /// The bubble has been revealed word by word.
    void showAnswer() override {}
    void wordClicked(const QString& word, int id);

    Ref<DialogChatMessage> answerCell;
    std::vector<QString> _words;
    /// The index of the word that comes next.
    std::size_t lastClicked = 0;
};
