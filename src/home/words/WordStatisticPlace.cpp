/*
 * Shows one word of a grid and opens its card on a tap. `SetData` stores the id and the liked
 * flag, and `click` uses the flag to choose the card and the id to fill it.
 */
#include "home/words/WordStatisticPlace.h"

#include "home/words/WordStatPlace.h"
#include "ui/WinManager.h"
#include "vocabulary/card/WordStatisticPopup.h"

REGISTER_COMPONENT(WordStatisticPlace);

void WordStatisticPlace::SetData(int position, const QString& word_en, const QString& word_translation,
                                 const QString& questionID, bool likedWords)
{
    number.setNumber(position);
    wordEng.setText(word_en);
    wordEng.setColor(WinManager::darkBlueColor);
    wordTranslation.setText(word_translation);
    wordTranslation.setColor(Color::black().withAlpha(0.5));
    // A grid fills the same slot again for each page, so the id has to change with the texts, or a
    // tap would open the former word.
    _questionID = questionID;
    likedWord = likedWords;
}

void WordStatisticPlace::click()
{
    const auto popup = likedWord ? WordStatisticPopup::push_LikedWord() : WordStatisticPopup::push();
    popup->setWord(_questionID, WordStatPlace::Statistic);
}
