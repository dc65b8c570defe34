#pragma once

#include "learning/exercises/spelling/LetterQuizWin.h"

/// The exercise in which the learner hears the word and builds it from its letters.
class TypeQuizWin : public LetterQuizWin {
public:
    void SetQuestion(const Question& question) override;

private:
    void soundBtn() override;
    /// The word has been heard already.
    void wordCompleted() override {}
};
