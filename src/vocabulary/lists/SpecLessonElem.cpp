/*
 * Draws the row of one personal list and acts on a tap. setStatus turns the row's index into the
 * stored lesson number, sets what depends on the word count and the repetition, and hands over to
 * setEmpty, setRepeate or setProgress. A tap reads the stored state again instead of relying on
 * what was drawn, but it needs the `number` that setStatus has set.
 */
#include "vocabulary/lists/SpecLessonElem.h"

#include "app/base/AppConfig.h"
#include "app/base/Utils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"
#include "ui/popups/TextPopUp.h"

REGISTER_COMPONENT(SpecLessonElem);

namespace {

constexpr int capacity = Quorvin::AppConfig::WordsInLessonCount;
constexpr int maxStars = Quorvin::AppConfig::MagicNumber6;

QString outOf(int count, int total)
{
    return formatText("{0}/{1}", count, total);
}

/// Empty unless every word of the list is of one category.
QString sharedCategory(int list)
{
    QStringList categories;
    for (const QuestionHistory& word : specLessonWorker().getSpecWords(list))
        categories << specLessonWorker().getQuestionById(word.QuestionId).value_or(Question()).category;
    // Two words of "food" leave one entry, which is the answer; "food" and "travel" leave two, and
    // an empty list none, so both give an empty string.
    categories.removeDuplicates();
    return categories.size() == 1 ? categories.first() : QString();
}

/// A row that cannot be drawn in full is still drawn in part.
void drawStep(int step, const std::function<void()>& draw)
{
    try {
        draw();
    } catch (const std::exception& error) {
        Log::error("setProgress {0} | {1}", step, error);
    }
}

} // namespace

void SpecLessonElem::Awake()
{
    Button(node()).onClick(this, [this] { click(); });
}

void SpecLessonElem::setStatus(int i)
{
    // Index 2 is stored as SpecLessonFirstNumber + 2 and shown to the learner as list 3.
    number = DBSpecLessonWorker::SpecLessonFirstNumber + i;
    localNumber = i + 1;
    title.setText(localize("str_my_lesson", localNumber));

    const int wordCount = specLessonWorker().getSpecWordsCount(number);
    // An empty list is not asked about its repetition, so it is drawn as empty whatever is stored
    // for it.
    const bool repeats = wordCount > 0 && specLessonWorker().isRepeate(number);
    node().set("isEmpty", wordCount == 0);
    statusIcon.setActive(repeats);
    wordCountLabel.setActive(!repeats);
    // The same row is drawn again and again, so a badge from an earlier state is hidden first;
    // setRepeate shows it again when the repetition is due.
    redCircleBack.setActive(false);
    timeBack.setActive(wordCount > 0);

    if (wordCount == 0)
        setEmpty();
    else if (repeats)
        setRepeate();
    else
        setProgress(wordCount);
}

void SpecLessonElem::click()
{
    // The schedule is checked first and ends the tap. After it a due repetition goes before the
    // ordinary lesson, and only a list without words leads to the notice.
    if (lw().isRepeateSchedule(number))
        return;
    if (lw().isRepeate(number))
        QuestionSireesManager::create()->StartRepeateSession(number);
    else if (specLessonWorker().getSpecWordsCount(number) > 0)
        UIManager::Show<QuestionSiriesWin>(WindowType::WindowTypeQuestionSiriesWin)->stage_number = number;
    else
        TextPopUp::push(localize("str_spec_lesson_you_have_to_add_words"), localize("str_spec_lesson"));
}

void SpecLessonElem::setEmpty()
{
    progressFiller.setFill(0);
    wordCountLabel.setText(outOf(0, capacity));
    statusInfo.setText(localize("str_there_are_no_words"));
}

void SpecLessonElem::setRepeate()
{
    setCategoryTitle();
    progressFiller.setFill(1);
    showTime(lw().getLessonTime(number));

    const bool isDue = lw().isRepeate(number);
    statusIcon.setSprite(isDue ? "icon:replay" : "icon:schedule");
    if (isDue) {
        redCircleBack.setActive(true);
        // The badge shows no more than a full list, however many words the worker returns.
        redCircleLabel.setNumber(std::min<qint64>(std::ssize(ww().getNotRepitedWordsForLesson(number)), capacity));
        statusInfo.setText(localize("str_repeate_active"));
    } else {
        const double wait = Clock::timeUntil(lw().getRepeateStartTime(number)).totalSeconds();
        statusInfo.setText(localize("str_repeate_after", Utils::secondsToHM(wait)));
    }
}

void SpecLessonElem::setProgress(int wordCount)
{
    // The steps share this record. If nothing is stored, or if step 2 throws, it keeps its
    // defaults and steps 3 and 4 draw those.
    LessonProgres progress;
    drawStep(1, [this] { setCategoryTitle(); });
    drawStep(2, [&] { progress = lw().getLessonInfo(number).value_or(progress); });
    drawStep(3, [&] { showTime(progress.time); });
    drawStep(4, [&] {
        // The cast keeps the division from being cut to a whole number: half of maxStars fills
        // half the bar. The clamp holds any larger count at a full bar.
        wordCountLabel.setText(outOf(progress.starsCount, maxStars));
        progressFiller.setFill(std::clamp(double(progress.starsCount) / maxStars, 0.0, 1.0));
        statusInfo.setText(localize("str_word_for_learn", outOf(wordCount, capacity)));
    });
}

void SpecLessonElem::setCategoryTitle()
{
    // Without a shared category the plain title from setStatus stays.
    if (const QString category = sharedCategory(number); !category.isEmpty()) {
        title.setText(
            rich(formatText("{0}: <color=#{1}>{2}</color>", localize("str_my_lesson", localNumber),
                            WinManager::darkBlueColorHex, escapeMarkup(localize("str_category_" + category)))));
    }
}

void SpecLessonElem::showTime(double seconds)
{
    timeLabel.setText(localize("str_time"));
    timeValueLabel.setText(Utils::secondsToMS(seconds));
}
