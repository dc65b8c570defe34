#pragma once

#include "home/words/WordStatPlace.h"
#include "ui/Popup.h"

class GameTypeStatistic;

/// A word's card: how each kind of exercise went, and what can be done with the word.
class WordStatisticPopup : public Popup {
public:
    WordStatisticPopup();

    /// Call `setWord` on the result.
    static Ref<WordStatisticPopup> push();
    /// The card of a liked word, which can also take the like back.
    static Ref<WordStatisticPopup> push_LikedWord();
    void setWord(const QString& id, WordStatPlace wsp);

    /// Adds the word to the personal lists, or takes it out of them.
    void OnClick();
    void learnThisClicked();
    void removeFromLikedClicked();

private:
    void fillStatistics();

    Label word{this, "word"};
    Label translate{this, "translate"};
    Button closeButton{this, "closeButton", &WordStatisticPopup::backClicked};
    Button addToSpecLessonBtn{this, "addToSpecLessonBtn", &WordStatisticPopup::OnClick};
    Button alreadyInSpecLesson{this, "alreadyInSpecLesson", &WordStatisticPopup::OnClick};
    Button learnThisBtn{this, "learnThisBtn", &WordStatisticPopup::learnThisClicked};
    Button removeFromLikedBtn{this, "removeFromLikedBtn", &WordStatisticPopup::removeFromLikedClicked,
                              Presence::Optional};
    Children<GameTypeStatistic> gameTypeStatistics;
    bool likedVersion = false;
    QString questionId;
};
