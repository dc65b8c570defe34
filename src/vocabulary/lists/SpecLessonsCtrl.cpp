/*
 * Asks the storage worker to add the word and turns its answer into notices, a log entry and a yes
 * or no. Only a list number above 0 counts as added.
 */
#include "vocabulary/lists/SpecLessonsCtrl.h"

#include "engine/core/Log.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/popups/TextPopUp.h"
#include "ui/popups/TopInfoPopup.h"

bool SpecLessonsCtrl::addQuestion(Question& q, const QString& addedFrom, bool showPopup)
{
    // Declared outside the lambda to bring the worker's answer out, as tryStoring itself tells
    // only whether the storing went through.
    int list = DBSpecLessonWorker::NoOpenList;
    // A word that was not kept is not announced as added; the learner has been told why.
    if (!tryStoring([&] { list = specLessonWorker().addWordToSpecLesson(q); }))
        return false;
    if (list == DBSpecLessonWorker::ListsFull && showPopup)
        TextPopUp::push(localize("str_spec_lessons_is_fulled"), localize("str_spec_lesson"));
    if (list <= 0)
        return false;

    Log::info("SpecLessonsCtrl | a word from {0} joined list {1}", addedFrom, list);
    if (showPopup)
        TopInfoPopup::push(localize("str_added_to_spec", q.question_en), toastSeconds);
    return true;
}
