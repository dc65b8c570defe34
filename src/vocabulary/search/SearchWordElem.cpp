/*
 * Shows one search result, a course word or a cloud translation, and adds it to the personal lists
 * on a tap. Both setters fill `q` and set `searchStr` before marked uses it, and both end by
 * drawing the mark.
 */
#include "vocabulary/search/SearchWordElem.h"

#include "storage/workers/DBSpecLessonWorker.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "vocabulary/lists/AddMark.h"
#include "vocabulary/lists/SpecLessonsCtrl.h"

REGISTER_COMPONENT(SearchWordElem);

void SearchWordElem::Awake()
{
    Button(node()).onClick(this, [this] { clicked(); });
}

void SearchWordElem::setQuestion(const Question& word, const QString& forLight)
{
    q = word;
    searchStr = forLight;
    const QString partOfSpeech = q.part_of_speach.isEmpty() ? QString() : localize("str_" + q.part_of_speach);
    txtEn.setText(
        rich(formatText("<b>{0}</b>  <i><color=#999999ff>{1}</color></i>", marked(q.question_en), partOfSpeech)));
    txtNative.setText(rich(marked(q.questionNativ())));
    showAddMark(icon, q.questionId);
}

void SearchWordElem::setWord(const QString& word, const QString& translate, const QString& langFrom,
                             const QString& langTo)
{
    q = {};
    q.setText(langFrom, word);
    q.setText(langTo, translate);
    // The id comes from the English text, with the typed word in its place if that is empty. It
    // must be set before showAddMark looks it up.
    q.questionId = (q.question_en.isEmpty() ? word : q.question_en) + DBSpecLessonWorker::SpecWordPostFixOut;
    searchStr = word;
    txtEn.setText(rich("<b>" + marked(word) + "</b>"));
    txtNative.setText(rich(marked(translate)));
    showAddMark(icon, q.questionId);
}

void SearchWordElem::clicked()
{
    SpecLessonsCtrl::addQuestion(q, "main_win", true);
    // `q` may be the list's copy by now, so the mark is drawn from its present id.
    showAddMark(icon, q.questionId);
}

QString SearchWordElem::lightText(const QString& word, const QString& forLight, const QString& color)
{
    QString markup = escapeMarkup(word);
    // The closing tag goes in first so that `start` still holds: "each" in "teacher" begins at 1,
    // so the tags go in at 5 and then at 1.
    if (const qsizetype start = word.indexOf(forLight); start >= 0)
        markup.insert(start + forLight.size(), "</color>").insert(start, "<color=#" + color + ">");
    return markup;
}

QString SearchWordElem::marked(const QString& word) const
{
    return lightText(word, searchStr, WinManager::darkBlueColorHex);
}
