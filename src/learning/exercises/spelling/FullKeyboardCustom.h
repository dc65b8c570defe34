#pragma once

#include "learning/exercises/spelling/SpellingQuizWin.h"

/// The exercise in which the learner reads the translation and types the word on a keyboard of the whole alphabet.
class FullKeyboardCustom : public SpellingQuizWin {
public:
    void SetQuestion(const Question& question) override;

private:
    void Awake() override;
    bool hasKeyFor(QChar character) const override { return keyFor(character) >= 0; }
    void clickBtn(int n) override;
    void AfterAdHintAction() override;

    void addKey(const SpellingLayout::Key& key);
    /// The index of the key that types the character; -1 when there is none.
    int keyFor(QChar character) const;

    /// What each of the buttons does.
    std::vector<CharBtnInfo> datalist;
};
