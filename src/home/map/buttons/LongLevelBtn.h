#pragma once

#include "home/map/buttons/LevelButton.h"

/// A lesson as a row of the small map.
class LongLevelBtn : public LevelButton {
private:
    void show(const Level& level, const LessonProgres& progress) override;
    QString infoLine(const LessonProgres& progress) const;
    void setOpenedLevelIcon(const Level& level) const;
    void setProgress(const LessonProgres& progress) const;
    /// The words of this lesson and all before it.
    int wordsReached() const;

    Label wordsCountLabel{this, "wordsCountLabel"};
    Image levelIcon{this, "levelIcon"};
    Image levelProgressImg{this, "levelProgressImg"};
    Label levelProgressLabel{this, "levelProgressLabel"};
    Label levelNameLabel{this, "levelNameLabel"};
    Label levelInfo{this, "levelInfo"};
};
