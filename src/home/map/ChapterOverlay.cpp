/*
 * Shows the chapter's name and passes the chapter number on to the other overlay elements.
 */
#include "home/map/ChapterOverlay.h"

#include "ui/Localize.h"

REGISTER_COMPONENT(ChapterOverlay);

void ChapterOverlay::setChapter(int chapterNumber)
{
    chapterName.setText(localize("str_chapter" + toText(chapterNumber)));
    for (const Ref<IChapterOverlayElem>& element : overlays) {
        // This class is an overlay element too, so if the list holds it, calling it would recurse
        // without end.
        if (element.get() != this)
            element->setChapter(chapterNumber);
    }
}
