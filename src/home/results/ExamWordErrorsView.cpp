/*
 * Turns an exam's answers into a count of faulty ones, a percentage and one bar per answer.
 */
#include "home/results/ExamWordErrorsView.h"

#include "engine/core/Format.h"
#include "home/charts/ChartScale.h"

REGISTER_COMPONENT(ExamWordErrorsView);

Routine ExamWordErrorsView::UpdateInfo()
{
    co_await beginLoad();
    std::vector<int> errors;
    for (const QuestionAnswer& answer : answers)
        errors.push_back(answer.errorCount);
    const int count = int(errors.size());
    // An answer with several errors counts once: errors of 0, 2, 1 and 0 make 2 faulty.
    const int faulty = int(std::ranges::count_if(errors, [](int errorCount) { return errorCount > 0; }));
    // The cast drops the fraction: 1 of 3 shows as 33%.
    const int percent = int(ChartScale::ratio(faulty * 100, count));
    sumValueLabel.setText(rich(formatText("{0}/{1}<color=#aaaaaaFF>({2}%)</color>", faulty, count, percent)));
    rowGraph->rowWidth = barWidth;
    co_await rowGraph->show(errors, ChartScale::largest(errors), 0);
    co_await endLoad();
}
