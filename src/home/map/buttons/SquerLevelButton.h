#pragma once

#include "home/map/buttons/LevelButton.h"

/// A lesson as a cell of the big map. Round-number lessons are milestones, which show the words reached with them.
class SquerLevelButton : public LevelButton {
private:
    void Awake() override { fitGridCell(); }
    void show(const Level& level, const LessonProgres& progress) override;
    void showBadge(const QString& rank, const LessonProgres& progress) const;
    void showMilestone(int words, const LessonProgres& progress) const;

    Label levelNumberLabel{this, "levelNumberLabel"};
    Node levelProgressBack{this, "levelProgressBack"};
    Node levelProgressImg{this, "levelProgressImg"};
    /// The tick in the corner, for when a rank or a word count has taken its usual place.
    Image stateIconTop{this, "stateIconTop"};
    Node wordsBack{this, "wordsBack"};
    Label wordsLabel{this, "wordsLabel"};
    Label wordsCountLabel{this, "wordsCountLabel"};
};
