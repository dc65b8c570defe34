/*
 * Writes the headline as it stands and puts the average into a localized line.
 */
#include "home/statistics/SummaryView.h"

#include "home/statistics/Summaries.h"
#include "ui/Localize.h"

void SummaryView::showSummary(const Summary& summary, const QString& averageKey) const
{
    baseResult.setText(summary.total);
    viewDescription.setText(localize(averageKey, summary.average));
}
