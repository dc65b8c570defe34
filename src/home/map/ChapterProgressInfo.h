#pragma once

#include "engine/ui/Controls.h"
#include "home/map/IChapterOverlayElem.h"

/// How many of the course's words are learned, as a count and a bar.
class ChapterProgressInfo : public IChapterOverlayElem {
public:
    void setChapter(int chapterNumber) override;

private:
    void Awake() override;

    Node back{this, "track"};
    Node progress{this, "progress"};
    Label courseNumber{this, "courseNumber"};
    Label currntWordCount{this, "currntWordCount"};
    Label maxWordCount{this, "maxWordCount"};
};
