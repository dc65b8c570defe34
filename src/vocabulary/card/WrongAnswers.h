#pragma once

#include "ui/Window.h"

class WordFillerButton;

/// The learned words of each course, as chips that open the word's card.
class WrongAnswers : public Window {
public:
    /// Shows course `ch`, counted from 1.
    void fillWordForChapter(int ch);

private:
    void Start() override;
    void createTabs();
    void colorTabs(int ch);
    Routine createChips(int ch);

    Button backButton{this, "backButton", &WrongAnswers::backClicked};
    Node btnAnchor{this, "btnAnchor"};
    ScrollView scroll{this, "scroll"};
    Node wordsHolder{this, "wordsHolder"};
    Node emptyState{this, "emptyState"};
    std::vector<Button> btns;
    std::vector<Ref<WordFillerButton>> wordButtons;
    RoutineHandle _filling;
};
