#pragma once

#include "engine/core/DateTime.h"
#include "storage/records/Question.h"

#include <vector>

/// What the reminder rules ask about the learner, read once for a whole pass. Times are local.
struct ProgressFacts {
    /// A fact that cannot be read is logged and keeps its default, where the others can do without it.
    static ProgressFacts gather();

    int lessonsAwaitingRepetition = 0;
    int lastLessonAwaitingRepetition = 0;
    DateTime earliestRepetition{3000, 1, 1};
    int lastUnfinishedLesson = 0;
    /// 0 when the map is about to run out.
    int nextLesson = 0;
    bool anyOpenExam = false;
    /// Newest first.
    std::vector<Question> recentWords;
    /// When the learner met the newest of them.
    std::optional<DateTime> recentWordsTime;
    QString dialogToStart;
    QString dialogToFinish;
};
