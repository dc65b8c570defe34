/*
 * Draws a lesson as a row with its name, a line of information, its rank or word count, and its
 * stars. show() hands the records to the helpers, which also read levelNumber, so the number has
 * to be set before. The rank and the word count exclude each other, as do the tick and the star
 * count: an empty sprite name decides which of the two is active.
 */
#include "home/map/buttons/LongLevelBtn.h"

#include "app/base/AppConfig.h"
#include "storage/records/LessonProgres.h"
#include "storage/records/Level.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(LongLevelBtn);

void LongLevelBtn::show(const Level& level, const LessonProgres& progress)
{
    levelNameLabel.setText(localize("str_task_level").toUpper() + ' ' + toText(levelNumber));
    levelInfo.setText(infoLine(progress));
    // While a countdown runs, infoLine() already tells the time left, so the pill stays hidden.
    showPlan(progress.isRepeateSchedule() ? std::nullopt : PlanLabel::forPlan(progress));
    setOpenedLevelIcon(level);
    setProgress(progress);
}

QString LongLevelBtn::infoLine(const LessonProgres& progress) const
{
    if (progress.isRepeateSchedule())
        return localize("str_repeate_after", PlanLabel::forCountdown(progress).text.value);
    if (progress.isRepeate())
        return localize("str_repeate_is_active");
    return localize("str_top_N_hardest_words", wordsReached());
}

void LongLevelBtn::setOpenedLevelIcon(const Level& level) const
{
    const QString rank = rankOf(level);
    levelIcon.setSprite(rank);
    levelIcon.setActive(!rank.isEmpty());
    wordsCountLabel.setNumber(wordsReached());
    wordsCountLabel.setActive(rank.isEmpty());
}

void LongLevelBtn::setProgress(const LessonProgres& progress) const
{
    const QString tick = tickOf(progress);
    levelProgressImg.setFill(starShare(progress));
    // Red is for a lesson that was tried but has no tick yet. One that was never tried is green,
    // like a finished one.
    infoBack.setColor(tick.isEmpty() && progress.tryed ? WinManager::redColor : WinManager::greenColor);
    stateIcon.setSprite(tick);
    stateIcon.setActive(!tick.isEmpty());
    levelProgressLabel.setText(formatText("{0}/{1}", progress.starsCount, Quorvin::AppConfig::MagicNumber6));
    levelProgressLabel.setActive(tick.isEmpty());
}

int LongLevelBtn::wordsReached() const
{
    // This counts from lesson 1: at 10 words a lesson, for example, lesson 3 would give 30.
    return levelNumber * Quorvin::AppConfig::WordsInLessonCount;
}
