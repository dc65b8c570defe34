/*
 * Draws a row of a speed chart in two steps: `setAnswer` stores the entry and leaves the bar
 * without width, then `startAnim` grows it to its share of the largest speed.
 */
#include "home/words/WordTimeSpent.h"

#include "app/base/ConfigManager.h"
#include "home/charts/ChartScale.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(WordTimeSpent);

namespace {

constexpr Color emptyRowColor{0.8, 0.8, 0.8, 1};
constexpr double growDelay = 0.3;
constexpr double growTime = 0.6;

} // namespace

void WordTimeSpent::setAnswer(const QuestionAnswerSpeed& entry, float slowest)
{
    qas = entry;
    maxSpeed = slowest;
    progress.setWidth(0);
    wordLabel.setText(qas.word);
    if (qas.word.isEmpty()) {
        speedLabel.setText("");
        progressBack.setColor(emptyRowColor);
        return;
    }
    // At or below the limit the bar's colour is left as it was.
    if (qas.speed > ConfigManager::getMaxWordSpeedForExam())
        progress.setColor(WinManager::redColor);
    speedLabel.setText(localize("str_word_input_spped", QString::number(qas.speed, 'f', 2)));
}

void WordTimeSpent::startAnim()
{
    // An entry without a word keeps the zero width from `setAnswer`.
    if (qas.word.isEmpty())
        return;
    // With a back 200 wide, a speed of 3 and a maximum of 4, the bar grows to 150.
    const Vec2 target{progressBack.width() * ChartScale::ratio(qas.speed, maxSpeed), progress.height()};
    animate<SizeAnimation>(this, progress, growTime, Vec2{0, target.y}, target)->setTimeOut(growDelay);
}
