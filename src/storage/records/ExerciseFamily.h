#pragma once

#include "storage/records/QuestionHistory.h"

#include <span>
#include <string>

/// The columns of the word history that belong to one group of exercises.
struct ExerciseFamily {
    /// What the names of the family's columns end in.
    const char* suffix;
    int QuestionHistory::* points;
    int QuestionHistory::* errors;
    int QuestionHistory::* hints;
    bool QuestionHistory::* answered;

    std::string pointsColumn() const { return std::string("QuestionPoints") + suffix; }
    std::string errorsColumn() const { return std::string("QuestionErrors") + suffix; }
    std::string hintsColumn() const { return std::string("QuestionHints") + suffix; }
    std::string answeredColumn() const { return std::string("QuestionAnswered") + suffix; }

    /// The five families, in the order of their lesson steps.
    static std::span<const ExerciseFamily> all();
    /// Null for the exercise types that earn no points.
    static const ExerciseFamily* of(GameType type);
};
