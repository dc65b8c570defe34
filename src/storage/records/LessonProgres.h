#pragma once

#include "engine/core/DateTime.h"
#include "storage/orm/TableFwd.h"
#include "storage/records/OpenReason.h"

/// The learner's progress in one course lesson or personal word list.
struct LessonProgres {
    int lessonNumber = 0;
    int course = 0;
    /// At least one of the five exercise steps is complete.
    bool partialComplited = false;
    bool complited = false;
    /// The due repetition was done without error.
    bool repited = false;
    /// Seconds spent in the lesson over all its runs.
    float time = 0;
    DateTime partialComplitedTime;
    /// When the repetition becomes due.
    DateTime repeateStartTime;
    DateTime firstTryTime;
    bool tryed = false;
    int starsCount = 0;
    bool opened = false;
    OpenReason openReason = OpenReason::none;

    /// The row of a course lesson that has not been played yet.
    static LessonProgres ofCourseLesson(int lessonNumber);
    /// The row of an empty personal word list, which is always open.
    static LessonProgres ofWordList(int lessonNumber);

    /// The lesson is completed and waits for a repetition, now or later.
    bool awaitsRepetition() const;
    /// The repetition is due now.
    bool isRepeate() const;
    /// A repetition lies ahead. Unlike the lesson worker's test of this name, a partly completed lesson counts.
    bool isRepeateSchedule() const;

    bool operator==(const LessonProgres&) const = default;
    static const orm::Table<LessonProgres>& table();
};
