/*
 * Draws a lesson as a cell in one of two forms: a badge with a number, tick or rank, or a
 * milestone with a word count. show() picks the form once and passes it on, so that the ground,
 * the corner tick, the pill and the star bar all agree on it. Since cells are refilled, it sets
 * each part on or off every time.
 */
#include "home/map/buttons/SquerLevelButton.h"

#include "storage/records/LessonProgres.h"
#include "storage/records/Level.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(SquerLevelButton);

namespace {

Color badgeColor(const LessonProgres& progress, bool awardsRank)
{
    // The order matters, as a lesson can meet several tests: a completed lesson that was also
    // tried has to come out blue, not red.
    if (awardsRank || progress.repited)
        return WinManager::greenColor;
    if (progress.complited)
        return WinManager::blueColor;
    return progress.tryed ? WinManager::redColor : Color::white();
}

std::optional<PlanLabel> labelOf(const LessonProgres& progress, bool milestone)
{
    // Without a countdown a milestone shows no plan, whereas a badge may show its day.
    if (!progress.isRepeateSchedule())
        return milestone ? std::nullopt : PlanLabel::forPlan(progress);
    const PlanLabel countdown = PlanLabel::forCountdown(progress);
    // The cell of a completed milestone is green, so its countdown changes to black on white and
    // keeps only the text.
    return milestone && progress.complited ? PlanLabel{countdown.text, Color::white(), Color::black()} : countdown;
}

} // namespace

void SquerLevelButton::show(const Level& level, const LessonProgres& progress)
{
    // A lesson with a word count gives up the milestone form while it is partly completed, and
    // takes it again when it is complete.
    const bool milestone = level.words_count != 0 && (progress.complited || !progress.partialComplited);
    const QString rank = rankOf(level);
    btn.setColor(milestone && progress.complited ? WinManager::greenColor : Color::white());
    wordsBack.setActive(milestone);
    infoBack.setActive(!milestone);
    if (milestone)
        showMilestone(level.words_count, progress);
    else
        showBadge(rank, progress);

    const QString tick = tickOf(progress);
    stateIconTop.setSprite(tick);
    // The corner is used only if the tick's usual place is taken; otherwise showBadge() draws it
    // in the middle.
    stateIconTop.setActive(!tick.isEmpty() && (milestone || !rank.isEmpty()));
    stateIconTop.setColor(milestone ? Color::white() : WinManager::greenColor);

    const std::optional<PlanLabel> label = labelOf(progress, milestone);
    showPlan(label);
    // The star bar gives way to the pill, so a planned badge shows its day and not its stars.
    levelProgressBack.setActive(!milestone && !label);
    levelProgressImg.setWidth(levelProgressBack.width() * starShare(progress));
}

void SquerLevelButton::showBadge(const QString& rank, const LessonProgres& progress) const
{
    // A rank goes before a tick, and the number appears only if there is neither.
    const QString icon = rank.isEmpty() ? tickOf(progress) : rank;
    infoBack.setColor(badgeColor(progress, !rank.isEmpty()));
    stateIcon.setSprite(icon);
    stateIcon.setActive(!icon.isEmpty());
    levelNumberLabel.setActive(icon.isEmpty());
    levelNumberLabel.setNumber(levelNumber);
    // The ink follows the ground: a number is seen on red once the lesson was tried, and on white
    // before that.
    levelNumberLabel.setColor(progress.tryed ? Color::white() : Color::black());
}

void SquerLevelButton::showMilestone(int words, const LessonProgres& progress) const
{
    const Color ink = progress.complited ? Color::white() : WinManager::darkBlueColor;
    wordsCountLabel.setNumber(words);
    wordsCountLabel.setColor(ink);
    wordsLabel.setText(localize("str_words"));
    wordsLabel.setColor(ink);
}
