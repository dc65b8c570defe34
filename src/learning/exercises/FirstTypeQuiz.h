#pragma once

#include "learning/exercises/QuizWin.h"
#include "learning/exercises/parts/WordHighlight.h"

/// The exercise in which the learner picks the answer among up to four variants.
class FirstTypeQuiz : public QuizWin {
public:
    void SetQuestion(const Question& question) override;
    /// A word as the variants of this exercise show it.
    QString captionOf(const Question& word) const;

private:
    void Awake() override;
    void Start() override;
    void soundBtn() override;
    void AfterAdHintAction() override;

    void drawVariants();
    void showVariants();
    /// Two words may share a translation, so it is the caption that counts.
    bool isRightVariant(int index) const;
    void answerBtnClick(int choisenBtnId);
    void paint(int index, Color back, Color caption);

    Node variantColumn{this, "variants"};
    std::vector<Button> variantBtns{{this, "variant0"}, {this, "variant1"}, {this, "variant2"}, {this, "variant3"}};
    /// The variants, in the order of the buttons.
    std::vector<Question> questions;
    WordHighlight _highlight{questionText};
};
