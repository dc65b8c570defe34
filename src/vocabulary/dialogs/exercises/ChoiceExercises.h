#pragma once

#include "vocabulary/dialogs/exercises/IDialogExercise.h"

struct DialogChoice;

/// An exercise in which the learner picks one of a few choices until it is the right one.
class ChoiceExercise : public IDialogExercise {
public:
    using IDialogExercise::IDialogExercise;

protected:
    void offer(const std::vector<DialogChoice>& choices, const QString& rightText);
};

/// The right reply out of two, each with its translation.
class FirstDialogExercise : public ChoiceExercise {
public:
    using ChoiceExercise::ChoiceExercise;
    int exerciseNumber() const override { return 1; }

private:
    const char* panelTemplate() const override { return "Prefabs/Dialogs/DialogsFirstExerciseButtons"; }
    bool showTranslate() const override { return true; }
    void fillBtns() override;
};

/// The right reply out of three, in English only.
class SecondDialogExercise : public ChoiceExercise {
public:
    using ChoiceExercise::ChoiceExercise;
    int exerciseNumber() const override { return 2; }

private:
    const char* panelTemplate() const override { return "Prefabs/Dialogs/DialogsSecondExerciseButtons"; }
    void fillBtns() override;
};

/// The word out of three that fills the gap in the reply.
class ThirdDialogExercise : public ChoiceExercise {
public:
    using ChoiceExercise::ChoiceExercise;
    int exerciseNumber() const override { return 3; }

private:
    const char* panelTemplate() const override { return "Prefabs/Dialogs/DialogsThirdExerciseButtons"; }
    void fillBtns() override;
    void showAnswerPlaceHolder() override;
    void showAnswer() override;

    Ref<DialogChatMessage> answerCell;
};
