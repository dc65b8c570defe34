#pragma once

#include "home/statistics/BaseView.h"

struct Summary;

/// A view with a headline figure and a line about its average, over a chart.
class SummaryView : public BaseView {
protected:
    /// `averageKey` names a text with a placeholder for the average.
    void showSummary(const Summary& summary, const QString& averageKey) const;

    Label baseResult{this, "result"};

private:
    Label viewDescription{this, "description"};
};
