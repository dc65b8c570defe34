#pragma once

#include "home/words/WordStatisticElem.h"
#include "ui/Popup.h"

/// Follows an exercise of an unfinished lesson: how each word went in it.
class ExerciseStatistic : public Popup {
public:
    static Ref<ExerciseStatistic> push();
    void setExercise(int lesson, GameType gameType);

private:
    void Start() override;

    Children<WordStatisticElem> wordStatistics{this};
    Button okButton{this, "okButton", &ExerciseStatistic::backClicked};
};
