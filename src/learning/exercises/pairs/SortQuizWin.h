#pragma once

#include "learning/exercises/QuizWin.h"
#include "learning/exercises/pairs/WordSortElem.h"

/// The matching-pairs exercise: all words of the step at once, English on the left and their translations, shuffled,
/// on the right. It has no result pop-up and ends the series itself.
class SortQuizWin : public QuizWin {
public:
    /// Builds the whole exercise from the engine's words; the argument is not used.
    void SetQuestion(const Question& question) override;
    /// The words still to be paired.
    const std::vector<Question>& wordsLeft() const { return questions; }

private:
    enum class Column { Left, Right };

    bool canBeLeft() const override { return isWorking() && !_isMoving && !questions.empty(); }

    void addOpenPairs();
    void addReadyPairs();
    Ref<WordSortElem> createWord(int row, const Question& q, Column column);

    void leftWordTap(Ref<WordSortElem> elem);
    void rightWordTap(Ref<WordSortElem> elem);
    void answerProcess(const Ref<WordSortElem>& elem);
    /// The open word that the selection and `translation` spell out together; null when they are no pair.
    const Question* wordPairedWith(const WordSortElem& translation) const;
    void movePair(const Ref<WordSortElem>& elem, int row, const QString& questionId);
    void placePair(const Ref<WordSortElem>& elem, int row, const QString& questionId);
    void recomputeIndexes(int firstRow, int secondRow);

    Node content{this, "content"};
    std::vector<Ref<WordSortElem>> leftColumnList;
    std::vector<Ref<WordSortElem>> rightColumnList;
    /// The selected word of the left column.
    Ref<WordSortElem> choisenWord;
    std::vector<Question> questions;
    /// Pairs placed.
    int questinNumber = 0;
    bool _isMoving = false;
};
