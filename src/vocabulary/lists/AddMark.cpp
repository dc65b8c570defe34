/*
 * Asks the personal lists once whether they hold the word, and sets both the sprite and the
 * parent's `isKept` from that answer.
 */
#include "vocabulary/lists/AddMark.h"

#include "storage/DBBehaviour.h"
#include "ui/ImageUtils.h"
#include "ui/WinManager.h"

void showAddMark(const Image& icon, const QString& questionId)
{
    constexpr double iconSize = 36;
    const bool isKept = specLessonWorker().isWordInSpecLesson(questionId);
    Utils::SetSpriteToImageMaxSize(icon, isKept ? "icon_check" : "icon_plus", iconSize);
    icon.parent().set("isKept", isKept);
}
