#pragma once

#include "storage/records/QuestionFullInfo.h"

#include <compare>

/// Pairs each history with its word.
std::vector<QuestionFullInfo> withContent(const std::vector<QuestionHistory>& histories);
/// Pairs each word with its history.
std::vector<QuestionFullInfo> withHistory(const std::vector<Question>& words);

/// How much work a word took, the weightiest figure first.
struct Trouble {
    int errors = 0;
    int hints = 0;
    int points = 0;

    auto operator<=>(const Trouble&) const = default;
};

/// Most trouble first and skipped words last; ties keep the order of the content.
void sortByTrouble(std::vector<QuestionFullInfo>& words, const std::function<Trouble(const QuestionHistory&)>& trouble);
