#include "vocabulary/lists/SpecLessonsCtrl.h"

#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/popups/TextPopUp.h"
#include "ui/popups/TopInfoPopup.h"

bool SpecLessonsCtrl::addQuestion(Question& q, const QString& addedFrom, bool showPopup)
{
    const int list = specLessonWorker().addWordToSpecLesson(q);
    if (list == DBSpecLessonWorker::ListsFull && showPopup)
        TextPopUp::push(localize("str_spec_lessons_is_fulled"), localize("str_spec_lesson"));
    if (list <= 0)
        return false;

    Log::info("SpecLessonsCtrl | a word from {0} joined list {1}", addedFrom, list);
    if (showPopup)
        TopInfoPopup::push(localize("str_added_to_spec", q.question_en), toastSeconds);
    return true;
}
