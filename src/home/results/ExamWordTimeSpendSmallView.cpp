/*
 * Shows an exam's total time, the average per answer and a bar for each answer.
 */
#include "home/results/ExamWordTimeSpendSmallView.h"

#include "app/base/Utils.h"
#include "home/charts/ChartScale.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(ExamWordTimeSpendSmallView);

Routine ExamWordTimeSpendSmallView::UpdateInfo()
{
    constexpr int millisecondsInSecond = 1000;

    co_await beginLoad();
    int totalSeconds = 0;
    std::vector<int> times;
    for (const QuestionAnswer& answer : answers) {
        // Each answer is cut to whole seconds before it is added: 1900 and 2500 ms give 1 + 2 = 3.
        // The bars keep the milliseconds.
        totalSeconds += answer.spentTime / millisecondsInSecond;
        times.push_back(answer.spentTime);
    }
    sumValueLabel.setText(Utils::secondsToMS(totalSeconds));
    descriptionLabel.setText(
        localize("str_average_time_per_word", int(ChartScale::ratio(totalSeconds, double(times.size())))));
    rowGraph->rowWidth = barWidth;
    co_await rowGraph->show(times);
    co_await endLoad();
}
