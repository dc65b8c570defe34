#pragma once

#include "learning/exercises/QuizWin.h"
#include "learning/exercises/spelling/CaracterBtn.h"
#include "learning/exercises/spelling/CaracterPlace.h"
#include "learning/exercises/spelling/SpellingLayout.h"

/// Base of the exercises in which the English word is spelled into a row of slots. Each character is judged at once,
/// and the third wrong one loses the question.
class SpellingQuizWin : public QuizWin {
public:
    void SetQuestion(const Question& question) override;
    /// The character that comes next, in lower case; null once the word is complete.
    QChar expectedCharacter() const;

protected:
    /// Whether the learner can enter this lower-case character. Any other is filled in already; a space that cannot
    /// be entered is a gap in the row.
    virtual bool hasKeyFor(QChar character) const = 0;
    /// Runs just before the right answer is reported.
    virtual void wordCompleted() { playSound(); }

    /// Answers whether it was the right one.
    bool enter(QChar character);
    /// Clears the mark of a wrong character or, without one, takes the last right one back.
    void takeBack();
    /// Pronounces the word, lighting up its slots, and holds the result back meanwhile.
    void playSound();
    /// Adds a button that calls `clickBtn` with its index in `btns`.
    Ref<CaracterBtn> addButton(const QString& templatePath, const SpellingLayout::Place& place);
    virtual void clickBtn(int n) = 0;

    Node alphabetPlaceAnchor{this, "alphabetPlaceAnchor"};
    std::vector<Ref<CaracterBtn>> btns;
    /// In lower case, one character for each slot.
    QString rightAnswer;

private:
    void buildAnswerRow(const QString& word);
    void moveCursor(int slot);
    int firstOpenSlotFrom(int slot) const;
    void finishWord();
    void highlightSlot(int slot, int baseSize);

    Node answerPlaceAnchor{this, "answerPlaceAnchor"};
    std::vector<Ref<CaracterPlace>> chars;
    /// The slot to fill next.
    int cursor = 0;
};
