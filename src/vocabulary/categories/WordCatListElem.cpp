/*
 * Shows one word with its progress and its add mark, and on a tap passes the word to the personal
 * lists.
 */
#include "vocabulary/categories/WordCatListElem.h"

#include "app/base/Analytics.h"
#include "storage/workers/DBWordsWorker.h"
#include "vocabulary/lists/AddMark.h"
#include "vocabulary/lists/SpecLessonsCtrl.h"

REGISTER_COMPONENT(WordCatListElem);

void WordCatListElem::setQuestion(int index, const Question& word, const QuestionHistory& qh)
{
    id = index;
    // A copy, so the row does not depend on the caller's list while it waits for a tap.
    q = word;
    node().setName("word" + QString::number(id));
    wordEn.setText(q.question_en);
    wordNative.setText(q.questionNativ());
    progressFiller.setFill(double(qh.points()) / DBWordsWorker::MaxWordPoints);
    setIcon();
}

void WordCatListElem::setIcon()
{
    showAddMark(icon, q.questionId);
}

void WordCatListElem::clicked()
{
    Analytics::sendEvent("add_word_from_categoryes", {{"category", q.category}, {"count", 1}, {"word", q.question_en}});
    SpecLessonsCtrl::addQuestion(q, "category", true);
    // Drawn again because the tap may have changed whether the word is in a list.
    setIcon();
}
