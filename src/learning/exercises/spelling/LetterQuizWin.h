#pragma once

#include "learning/exercises/spelling/SpellingQuizWin.h"

/// Base of the two exercises that offer just the word's own letters, shuffled.
class LetterQuizWin : public SpellingQuizWin {
public:
    void SetQuestion(const Question& question) override;

private:
    bool hasKeyFor(QChar character) const override;
    void clickBtn(int n) override;
    void AfterAdHintAction() override;
    void buildButtons();
    void paint(int n, Color back, Color caption);

    /// The letter of each button, in lower case.
    QString datalist;
    /// The buttons tapped wrongly since the last right letter.
    std::vector<int> wrongBtns;
};
