#pragma once

#include "home/words/WordButton.h"
#include "home/words/WordStatPlace.h"
#include "storage/records/QuestionFullInfo.h"
#include "ui/tweens/AnimationController.h"

/// A word chip that fills with the word's progress and wears a badge with its errors.
class WordFillerButton : public WordButton {
public:
    using List = std::vector<Ref<WordFillerButton>>;
    static constexpr int NoLineLimit = -1;

    /// Sorts the words and flows them into `wordsHolder`, a line a frame; those beyond `maxLinesCount` lines are left
    /// out. Chips already in the list are used again, and keep their places when the words are the same. The list must
    /// outlive the routine: make it a member of the routine's owner or a local of the routine that awaits this one.
    static Routine createWords(List& wordFillerButtons, std::vector<QuestionFullInfo> words, Node wordsHolder,
                               QuestionFullInfoSort sortDel, int maxLinesCount, WordStatPlace wsp);
    static Routine createWords(List& wordFillerButtons, const std::vector<QuestionHistory>& words, Node wordsHolder,
                               QuestionFullInfoSort sortDel, int maxLinesCount, WordStatPlace wsp);
    static Routine createWords(List& wordFillerButtons, const std::vector<Question>& words, Node wordsHolder,
                               QuestionFullInfoSort sortDel, int maxLinesCount, WordStatPlace wsp);
    /// Most errors, then most hints, then most points first; skipped words last.
    static void defaultSort(std::vector<QuestionFullInfo>& words);

    void updateRect() override;
    /// Reads whether the word is skipped. A skipped chip is full, and ignores the calls below.
    void checkStatus();
    void setProgress(double t);
    void setErrorsCount(int n);
    /// `deleyNum` is the chip's place in the wave that runs over a field of chips.
    void setProgressAnim(double t, int deleyNum);
    /// `setProgressAnim` to the share of the word that is learned.
    void showWordProgress(int deleyNum);

    QString questionId;

private:
    void showHistory(const QuestionHistory& history);
    void setWord(const Question& word, WordStatPlace wsp);
    void stopFilling();

    Image progress{this, "progress"};
    Image slicedImg{this, "outline"};
    Node errorHolder{this, "badge"};
    Label errorCount{this, "badge/count"};
    bool itsSkiped = false;
    Tween animatedObject;
};
