#pragma once

#include "storage/orm/TableFwd.h"

/// The learner's progress in one exam.
struct ExamInfo {
    /// The number of the lesson that follows the lessons it covers.
    int number = 0;
    /// The exam's words have been drawn.
    bool active = false;
    bool complited = false;
    /// The best result so far.
    int starsCount = 0;

    bool operator==(const ExamInfo&) const = default;
    static const orm::Table<ExamInfo>& table();
};
