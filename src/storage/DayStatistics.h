#pragma once

#include "storage/records/DateState.h"

#include <vector>

/// Turns the recorded days, oldest first, into one value for every day up to today.
namespace DayStatistics {

/// A day without a record takes the count of the next day that has one.
std::vector<int> learnedWords(const std::vector<DateState>& earlierDays, int today, int learnedNow);
/// A day without a record counts as 0. The running session is added to today.
std::vector<int> secondsSpent(const std::vector<DateState>& days, int today, int sessionSeconds);

} // namespace DayStatistics
