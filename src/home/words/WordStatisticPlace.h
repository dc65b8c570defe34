#pragma once

#include "engine/ui/Controls.h"

/// One numbered word with its translation in a grid of words. A tap opens the word's card.
class WordStatisticPlace : public Component {
public:
    void SetData(int position, const QString& word_en, const QString& word_translation, const QString& questionID,
                 bool likedWords);
    void click();

private:
    Button card{this, "card", &WordStatisticPlace::click};
    Label number{this, "number"};
    Label wordEng{this, "word"};
    Label wordTranslation{this, "translation"};
    QString _questionID;
    bool likedWord = false;
};
