/*
 * Fills a row from a word already paired with its history, so the score needs no lookup in
 * storage.
 */
#include "home/words/WordStatisticElem.h"

#include "storage/content/Localization.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(WordStatisticElem);

void WordStatisticElem::setWord(const QuestionFullInfo& info, GameType gameType)
{
    text.setText(info.q.questionLang(Localization::getDirLearningTo()));
    showScore(info.qh.pointsFor(gameType), info.qh.errorsFor(gameType));
    // Has to follow `showScore`, which would set the fill back to the points.
    if (info.qh.wordSkiped) {
        progress.setColor(WinManager::blueColor);
        progress.setFill(1);
    }
}
