/*
 * Reads the time figures once and fills a summary, a unit label and a bar chart from them.
 */
#include "home/statistics/SpentTimeView.h"

#include "home/charts/ChartScale.h"
#include "home/statistics/Summaries.h"
#include "storage/DBController.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(SpentTimeView);

void SpentTimeView::Init()
{
    title.setText(localize("str_time_spent"));
}

Routine SpentTimeView::UpdateInfo()
{
    co_await beginLoad();
    const std::vector<int> timeSpentStat = DBController::Instance()->getTimeSpentStats();
    co_await nextFrame();
    showSummary(summariseTime(timeSpentStat), "str_time_average");
    // The unit follows from the sum of all the figures, not from the largest.
    const bool inHours = countsInHours(ChartScale::sum(timeSpentStat));
    unit.setText(localize(inHours ? "str_unit_hours_minutes" : "str_unit_minutes_seconds"));
    co_await rowGraph->show(timeSpentStat);
    co_await nextFrame();
    // Used instead of endLoad, so the spinner goes without the 0.3 second linger.
    HideLoader();
}
