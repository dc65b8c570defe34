#pragma once

#include "engine/scene/Component.h"

/// A part of the overlay above a map. Whatever derives from it in the overlay's template is told the course shown.
class IChapterOverlayElem : public Component {
public:
    /// Courses count from 1.
    virtual void setChapter(int chapterNumber) = 0;
};
