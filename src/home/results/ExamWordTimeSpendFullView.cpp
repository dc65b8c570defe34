/*
 * Divides each answer's time by the length of its word and charts the results in ascending order.
 */
#include "home/results/ExamWordTimeSpendFullView.h"

#include "home/charts/ChartScale.h"
#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"

REGISTER_COMPONENT(ExamWordTimeSpendFullView);

namespace {

constexpr size_t fewestRows = 20;

QuestionAnswerSpeed speedOf(const QuestionAnswer& answer)
{
    const Question word = QuestionsConfig::instance().getQuestionById(answer.questionId);
    const QString language = Localization::getDirLearningTo();
    const auto letters = double(word.questionLangWhisoutPrefix(language).size());
    // spentTime is in milliseconds, so 3000 for a length of 6 gives 0.5 seconds per letter.
    return {float(ChartScale::ratio(answer.spentTime / 1000.0, letters)), word.questionLang(language)};
}

} // namespace

Routine ExamWordTimeSpendFullView::UpdateInfo()
{
    co_await beginLoad();
    std::vector<QuestionAnswerSpeed> answerSpeeds;
    std::ranges::transform(answers, std::back_inserter(answerSpeeds), speedOf);
    co_await nextFrame();
    std::ranges::stable_sort(answerSpeeds, {}, &QuestionAnswerSpeed::speed);
    // Read after the sort, when the last entry is the largest, and before the resize, which may
    // append default rows.
    const float maxSpeed = answerSpeeds.empty() ? 0 : answerSpeeds.back().speed;
    // Pads but never cuts: 12 answers gain 8 rows, 25 stay 25.
    answerSpeeds.resize(std::max(answerSpeeds.size(), fewestRows));
    co_await rowGraph->show(answerSpeeds, maxSpeed);
    co_await endLoad();
}
