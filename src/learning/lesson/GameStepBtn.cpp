/*
 * Turns the progress of one step into what its button shows: a check mark, or a count of right
 * answers, and a note on words to repeat. The type and the lesson have to be set before the state,
 * since both decide what the total is.
 */
#include "learning/lesson/GameStepBtn.h"

#include "app/base/AppConfig.h"
#include "storage/DBBehaviour.h"
#include "ui/ImageUtils.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(GameStepBtn);

namespace {

constexpr double iconHeight = 70;

} // namespace

void GameStepBtn::Awake()
{
    Button(node()).onClick(this, [this] { click(); });
}

void GameStepBtn::setType(GameType newType)
{
    type = newType;
    // The learning card would otherwise wear the same icon as the step below it.
    const QString icon =
        type == GameType::GameTypeLearn ? "exercise_learn_logo" : SessionInfo::getGameTypeIconName(type);
    Utils::SetSpriteToImageMaxHeight(typeImg, icon, iconHeight);
    btnLabel.setText(localize(SessionInfo::getGameTypeNameKey(type)));
}

void GameStepBtn::setState(const GameStepInfo& gsi)
{
    const bool isCard = type == GameType::GameTypeLearn;
    const int right = gsi.getRightAnswersCount();
    // In a lesson the learning card counts against the full lesson size, skipped words included;
    // exercises and personal lists count just the words that are not skipped.
    const int total = isCard && !DBSpecLessonWorker::isSpecLesson(level) ? Quorvin::AppConfig::WordsInLessonCount
                                                                         : ww().notSkipedCount(level);
    completedIcon.setActive(right >= total);
    statusLabel.setActive(right < total);
    statusLabel.setText(formatText("{0}/{1}", right, total));
    // Red marks a step that is under way: 3/10 is red, while 0/10 stays dark blue.
    statusLabel.setColor(right > 0 && right < total ? WinManager::redColor : WinManager::darkBlueColor);

    // Only a finished exercise can ask for repetition: with 10 of 10 right and 7 questions
    // completed, it shows 3.
    const int toPractise = right == total && !isCard ? total - ww().getCompletedQuestionsCount(level, type) : 0;
    repeateLabel.setActive(toPractise > 0);
    repeateLabel.setText(localize("str_words_for_repeate", toPractise));
}

void GameStepBtn::click()
{
    if (gameBtnClicked)
        gameBtnClicked(type);
}
