#pragma once

#include "engine/ui/Controls.h"
#include "ui/widgets/BtnClickLoader.h"

struct Question;

/// Behind the `ExampleSentence` piece: a word's example in both languages, with a button that speaks the English one.
class ExampleSentence : public Component {
public:
    void show(const Question& word);
    /// Whether the word has an example in neither language.
    bool isEmpty() const { return sentenceFromLabel.text().isEmpty() && sentenceToLabel.text().isEmpty(); }

private:
    void Awake() override;
    void soundBtnSentence();

    Label sentenceFromLabel{this, "sentenceFromLabel"};
    Label sentenceToLabel{this, "sentenceToLabel"};
    Child<BtnClickLoader> sentensBtnLoader{this, "sentenceSoundButton"};
    QString _spoken;
};
