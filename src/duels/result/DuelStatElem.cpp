/*
 * Places one question's row by its index and draws both players' answers alike: the question or
 * the time-out text, with a mark and plate colour for right or wrong.
 */
#include "duels/result/DuelStatElem.h"

#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"
#include "storage/records/QuestionAnswer.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(DuelStatElem);

namespace {

constexpr double rowPitch = 100;
constexpr double topGap = 30;

void showAnswer(const Image& plate, const QuestionAnswer& answer)
{
    const Question word = QuestionsConfig::instance().getQuestionById(answer.questionId);
    Label(plate.find("label"))
        .setText(answer.isTimeOut ? localize("str_time_out") : word.questionLang(Localization::getDirLearningTo()));
    Image(plate.find("mark")).setSprite(answer.isRight() ? "icon:check" : "icon:close");
    plate.setColor(answer.isRight() ? WinManager::greenColor : WinManager::redColor);
}

} // namespace

void DuelStatElem::setData(int pos, const QuestionAnswer& qaPlayer, const QuestionAnswer& qaEnemy)
{
    // The half step aims at the row's middle: index 0 lies at -80, index 1 at -180.
    node().setAnchoredPosition({0, -(pos + 0.5) * rowPitch - topGap});
    showAnswer(answerPlayerImg, qaPlayer);
    showAnswer(answerEnemyImg, qaEnemy);
}
