#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Text.h"

#include <optional>

struct LessonProgres;

/// The pill on a lesson's button that says when the lesson is due.
struct PlanLabel {
    Text text;
    Color ground;
    Color ink;

    /// "Today", "tomorrow" or the date. Nothing for a lesson that is not planned or is already under way.
    static std::optional<PlanLabel> forPlan(const LessonProgres& progress);
    /// The hours and minutes until the repetition.
    static PlanLabel forCountdown(const LessonProgres& progress);
};

/// Calendar days from today to the lesson's day in the plan; negative once it is partly completed.
int daysUntilPlanned(int lesson);
