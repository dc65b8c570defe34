#pragma once

#include "engine/ui/Controls.h"
#include "home/map/IChapterOverlayElem.h"

/// What stands above the lessons of a map: the search box, the course's name and the progress in it.
class ChapterOverlay : public IChapterOverlayElem {
public:
    void setChapter(int chapterNumber) override;

private:
    Children<IChapterOverlayElem> overlays{this};
    Label chapterName{this, "chapterName"};
};
