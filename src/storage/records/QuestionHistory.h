#pragma once

#include "engine/core/DateTime.h"
#include "storage/orm/TableFwd.h"
#include "storage/records/GameType.h"

#include <QString>

/// What the learner has done with one word: points, errors and hints in each of the five exercise families, and
/// whether it is learned, skipped, liked, repeated or part of an exam.
struct QuestionHistory {
    QString QuestionId;
    int QuestionLesson = 0;
    /// 0 for the words of the learner's own lists.
    int QuestionCourse = 0;
    int QuestionAnswers = 0;
    /// Whole seconds since 1970 on the local clock; 0 while never answered.
    double firstLessonAnswerTime = 0;
    int QuestionPointsVar = 0;
    int QuestionErrorsVar = 0;
    int QuestionHintsVar = 0;
    int QuestionPointsSort = 0;
    int QuestionErrorsSort = 0;
    int QuestionHintsSort = 0;
    int QuestionPointsSound = 0;
    int QuestionErrorsSound = 0;
    int QuestionHintsSound = 0;
    int QuestionPointsKeyb = 0;
    int QuestionErrorsKeyb = 0;
    int QuestionHintsKeyb = 0;
    int QuestionPointsFullKeyb = 0;
    int QuestionErrorsFullKeyb = 0;
    int QuestionHintsFullKeyb = 0;
    DateTime learnTime;
    bool learned = false;
    bool QuestionAnsweredVar = false;
    bool QuestionAnsweredSort = false;
    bool QuestionAnsweredSound = false;
    bool QuestionAnsweredKeyb = false;
    bool QuestionAnsweredFullKeyb = false;
    bool learnViewed = false;
    /// The learner marked the word as known; lessons, exams and repetitions leave it out.
    bool wordSkiped = false;
    bool repeated = false;
    int attachedToExamNumber = 0;
    /// Passed in its exam at difficulty 1; the next two are for difficulties 2 and 3.
    bool examenated = false;
    bool examenated2 = false;
    bool examenated3 = false;
    bool liked = false;

    /// The record of a word that has not been played yet.
    static QuestionHistory fresh(const QString& questionId, int lesson, int course);

    int errors() const;
    int hints() const;
    int points() const;

    /// These three answer 0 for an exercise type that belongs to no family.
    int errorsFor(GameType type) const;
    int hintsFor(GameType type) const;
    int pointsFor(GameType type) const;
    /// Whether the word was answered right in the lesson step of that type.
    bool answered(GameType type) const;

    bool operator==(const QuestionHistory&) const = default;
    static const orm::Table<QuestionHistory>& table();
};
