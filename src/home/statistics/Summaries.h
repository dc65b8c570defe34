#pragma once

#include <QString>

#include <vector>

/// The headline of a view and the average that its description names.
struct Summary {
    QString total;
    QString average;

    bool operator==(const Summary&) const = default;
};

/// Whether so many seconds are written as hours and minutes, rather than as minutes and seconds.
bool countsInHours(int seconds);
Summary summariseTime(const std::vector<int>& secondsPerDay);
/// From the running count of each day, of which there is at least one.
Summary summariseLearnedWords(const std::vector<int>& countPerDay);
/// Within a learner's first month the counts begin at nothing.
std::vector<int> learnedWordsCurve(std::vector<int> countPerDay);
/// From the words with errors in each lesson, of which there is at least one.
Summary summariseErrors(const std::vector<int>& wordsPerLesson);
