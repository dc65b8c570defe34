#pragma once

#include <QString>

/// Progress files as earlier versions of the app wrote them, in plain SQL.
namespace OldProgressFile {

/// The history's first 32 columns, which every version has had.
inline const QString HistoryColumns = R"(
    QuestionId varchar, QuestionLesson integer, QuestionCourse integer, QuestionAnswers integer DEFAULT 0,
    firstLessonAnswerTime float,
    QuestionPointsVar integer, QuestionErrorsVar integer, QuestionHintsVar integer,
    QuestionPointsSort integer, QuestionErrorsSort integer, QuestionHintsSort integer,
    QuestionPointsSound integer, QuestionErrorsSound integer, QuestionHintsSound integer,
    QuestionPointsKeyb integer, QuestionErrorsKeyb integer, QuestionHintsKeyb integer,
    QuestionPointsFullKeyb integer, QuestionErrorsFullKeyb integer, QuestionHintsFullKeyb integer,
    learnTime bigint, learned integer, QuestionAnsweredVar integer, QuestionAnsweredSort integer,
    QuestionAnsweredSound integer, QuestionAnsweredKeyb integer, QuestionAnsweredFullKeyb integer,
    learnViewed integer, wordSkiped integer, repeated integer, attachedToExamNumber integer, examenated integer)";

/// The first layout: no lesson table, no word table, exams without stars and with one difficulty.
inline const QString Earliest = "CREATE TABLE QuestionHistorys (" + HistoryColumns + R"();
    INSERT INTO QuestionHistorys (QuestionId, QuestionLesson, QuestionCourse, QuestionAnswers, firstLessonAnswerTime,
                                  QuestionPointsKeyb, QuestionErrorsSound, learned, attachedToExamNumber, examenated)
        VALUES ('w1', 1, 1, 9, 1500000000, 3, 2, 1, 5, 1), ('w2', 1, 1, 1, 1500000060, 1, 0, 0, 5, 0);
    CREATE TABLE ExamInfos (number integer, active integer, complited integer);
    INSERT INTO ExamInfos VALUES (5, 1, 1), (9, 1, 0);
    CREATE TABLE SettingsValues (key varchar UNIQUE, strValue varchar, intValue integer, dtValue bigint, floatValue float);
    INSERT INTO SettingsValues (key, intValue, strValue) VALUES ('SessionNumber', 40, NULL), ('userName', NULL, 'Ana');
    CREATE TABLE TutorialProgress (type integer UNIQUE, step integer);
)";

/// Adds lessons of eleven columns, duel flags of three, and numbered categories with one list of 65 words.
inline const QString SingleList = Earliest + R"(
    CREATE TABLE LessonProgreses (lessonNumber integer, partialComplited integer, complited integer, repited integer,
        time float, partialComplitedTime bigint, repeateStartTime bigint, tryed integer, starsCount integer,
        opened integer, "retired ""flag"", really" integer);
    INSERT INTO LessonProgreses VALUES (1, 1, 1, 0, 312.5, 636000000000000000, 636000000000000001, 1, 6, 1, 7),
        (51, 1, 1, 0, 20, 0, 0, 1, 5, 1, 7), (123321, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7);
    CREATE TABLE ChallengeStatuses (challengeId varchar, viewed integer, addFavoriteShowed integer);
    INSERT INTO ChallengeStatuses VALUES ('offered', 0, 1), ('seen', 1, 0);
    CREATE TABLE QuestionEngTable (id integer PRIMARY KEY AUTOINCREMENT, questionId varchar, level_number integer,
        chapter integer, transcription varchar, part_of_speach varchar, question_en varchar, sentence_en varchar,
        question_ru varchar, sentence_ru varchar, question_es varchar, sentence_es varchar, question_de varchar,
        category_id integer);
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 65)
        INSERT INTO QuestionEngTable (questionId, level_number, question_ru, category_id)
        SELECT 'w' || i || '_special', 123321, 'слово' || i, 4 FROM n;
    INSERT INTO QuestionHistorys (QuestionId, QuestionLesson, QuestionPointsVar)
        SELECT questionId, 123321, 2 FROM QuestionEngTable;
)";

} // namespace OldProgressFile
