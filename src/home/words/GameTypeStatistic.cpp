/*
 * Fills the row of one exercise for a word, taking icon and name from `SessionInfo` and the
 * figures from the word storage.
 */
#include "home/words/GameTypeStatistic.h"

#include "storage/DBBehaviour.h"
#include "ui/ImageUtils.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(GameTypeStatistic);

void GameTypeStatistic::setWord(const QString& questionId, GameType gameType)
{
    constexpr double iconShare = 0.7;
    Utils::SetSpriteToImageMaxHeight(icon, SessionInfo::getGameTypeIconName(gameType), iconShare * backIcon.height());
    text.setText(localize(SessionInfo::getGameTypeNameKey(gameType)));
    showScore(ww().getPointsCountFor(questionId, gameType), ww().getErrorCountFor(questionId, gameType));
    // Hides just the number for `GameTypeLearn`; the bar and the error badge stay as `showScore`
    // set them.
    pointsVal.setActive(gameType != GameType::GameTypeLearn);
}
