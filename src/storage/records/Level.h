#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

#include <vector>

/// The map configuration of one lesson, and the rules by which lessons, courses and exams are numbered.
struct Level {
    /// The lesson number, counted from 1 across all courses.
    int stage_number = 0;
    /// How many choices the lesson's translation steps offer.
    int answers_number = 0;
    /// The rank that completing the lesson awards; empty for none.
    QString level_bonus;
    /// The word count shown on the lesson's button; 0 hides it.
    int words_count = 0;

    static int courseForLevel(int lessonNumber);
    static int firstLessonOfCourse(int course);
    static int lastLessonOfCourse(int course);
    /// The numbers of a course's thirteen exams, ascending.
    static std::vector<int> examsOfCourse(int course);

    int course() const;
    /// 1 to 49, and 0 for the last lesson of a course.
    int numberInCourse() const;
    bool lastLevelInCourse() const;
    bool firstLevelInCourse() const;
    bool isBeforeExam() const;
    /// The exam that follows this lesson. An exam bears the number of the lesson after it.
    int exumNumber() const;

    bool operator==(const Level&) const = default;
    static const orm::Table<Level>& table();
};
