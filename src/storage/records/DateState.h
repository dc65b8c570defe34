#pragma once

#include "storage/orm/TableFwd.h"

/// The statistics of one day of learning.
struct DateState {
    /// Whole days since the first start.
    int dayNumber = 0;
    int spentSeconds = 0;
    /// Learned or skipped words at the end of the day's last session.
    int wordsLearned = 0;

    bool operator==(const DateState&) const = default;
    static const orm::Table<DateState>& table();
};
