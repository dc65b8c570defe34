#pragma once

#include "learning/exercises/spelling/LetterQuizWin.h"

/// The exercise in which the learner reads the translation and builds the word from its letters.
class SecondTypeQuizWin : public LetterQuizWin {
public:
    void SetQuestion(const Question& question) override;

private:
    void answerForTester();
};
