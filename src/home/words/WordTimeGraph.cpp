#include "home/words/WordTimeGraph.h"

#include "engine/ui/Templates.h"
#include "home/words/WordTimeSpent.h"

REGISTER_COMPONENT(WordTimeGraph);

Routine WordTimeGraph::show(std::vector<QuestionAnswerSpeed> answers, float maxSpeed)
{
    // The pop-up takes its final height at once instead of growing with every row.
    node().set("rowCount", int(answers.size()));
    co_await nextFrame();
    std::vector<Ref<WordTimeSpent>> rows;
    for (const QuestionAnswerSpeed& answer : answers) {
        rows.push_back(Templates::instantiate<WordTimeSpent>("Prefabs/elements/WordTimeSpent", graphHolder));
        rows.back()->setAnswer(answer, maxSpeed);
        co_await nextFrame();
    }
    for (const Ref<WordTimeSpent>& row : rows)
        row->startAnim();
}
