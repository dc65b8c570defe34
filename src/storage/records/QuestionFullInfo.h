#pragma once

#include "storage/records/Question.h"
#include "storage/records/QuestionHistory.h"

#include <functional>
#include <optional>
#include <vector>

/// A word together with its history.
struct QuestionFullInfo {
    /// A word without a history gets a fresh one, which is not stored.
    QuestionFullInfo(const std::optional<QuestionHistory>& history, Question word)
        : qh(history ? *history : QuestionHistory::fresh(word.questionId, word.level_number, word.chapter)),
          q(std::move(word))
    {
    }

    QuestionHistory qh;
    Question q;
};

/// Orders a list of words in place.
using QuestionFullInfoSort = std::function<void(std::vector<QuestionFullInfo>&)>;
