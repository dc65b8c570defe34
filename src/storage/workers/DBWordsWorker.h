#pragma once

#include "storage/records/QuestionAnswer.h"
#include "storage/records/QuestionHistory.h"
#include "storage/records/SessionInfo.h"
#include "storage/workers/DBWorker.h"

#include <map>
#include <optional>
#include <vector>

/// The history of every word: records answers, and tells what is learned, skipped, liked and hard.
///
/// "Hardest first" means most errors, then most hints, then fewest points.
class DBWordsWorker : public DBWorker {
public:
    static constexpr int MaxExercisePoints = 3;
    /// The points of a learned word: five exercise families at their maximum.
    static constexpr int MaxWordPoints = 15;
    static constexpr auto WORD_LEARNED = "DB_WW_WORD_LEARNED";

    using DBWorker::DBWorker;

    // Recording

    /// Scores one answer and sends `WORD_LEARNED` when it makes the word learned. A failure is only logged.
    void setQuestionAnswer(const QString& questionId, bool isRight, GameType gameType, int hintCount, bool isLesson,
                           int errorCount);
    /// Stores the time unless the word has one already.
    void setQuestoinFirstLessonAnswerTime(const QString& questionId, DateTime time);
    bool isQuestoinAnsweredInLesson(const QString& questionId) const;
    /// Stores the steps, completion and stars of a lesson run, and opens the next course after a course's last lesson.
    void setLevelSession(const SessionInfo& session);
    SessionInfo getLevelSession(int lesson) const;
    void setLessonRepeated(int lesson);
    /// Marks the words of the right answers as repeated.
    void setWordsRepeated(const std::vector<QuestionAnswer>& answers);
    void setWordLearned(const QString& questionId);
    void setWordSkiped(const QString& questionId, bool skiped);
    void setWordLiked(const QString& questionId, bool liked);
    void updateQuestionId(const QString& oldId, const QString& newId);

    // One word

    std::optional<QuestionHistory> findWord(const QString& questionId) const;
    /// As `findWord`, for a word that ought to have a history: a missing one is reported to the game server's log.
    std::optional<QuestionHistory> getWordForIds(const QString& questionId) const;
    bool isWordSkiped(const QString& questionId) const;
    bool isWordLiked(const QString& questionId) const;
    int getSummErrorsFor(const QString& questionId) const;
    int getSummPointsCount(const QString& questionId) const;
    int getErrorCountFor(const QString& questionId, GameType gameType) const;
    /// The learning card always counts as full points.
    int getPointsCountFor(const QString& questionId, GameType gameType) const;

    // One lesson or personal list

    int getLessonWordsCount(int lesson) const;
    std::vector<QuestionHistory> getWordsForLesson(int lesson) const;
    std::vector<QuestionHistory> getNotRepitedWordsForLesson(int lesson) const;
    /// Hardest first, skipped words last.
    std::vector<QuestionHistory> getWordsForLessonSorted(int lesson) const;
    int getHintsCount(int lesson) const;
    int notSkipedCount(int lesson) const;
    int skipedCount(int lesson) const;
    std::vector<QString> getNotSkipedWords(int lesson) const;
    std::vector<QString> getSkipedWords(int lesson) const;
    int getCountLearnedQuestionsForLesson(int lesson) const;
    /// The words with full points in that exercise; all words for an exercise that earns none.
    std::vector<QString> getCompletedQuestionsIds(int lesson, GameType gameType) const;
    int getCompletedQuestionsCount(int lesson, GameType gameType) const;
    /// The hardest words of four lessons that are not skipped.
    std::vector<QuestionHistory> getWorstRandQuestionsForLevels(int level1, int level2, int level3, int level4,
                                                                int count) const;

    // Courses and the whole history

    /// Hardest first, skipped words last.
    std::vector<QuestionHistory> getWordsForIds(const std::vector<QString>& ids) const;
    /// Answered words with an error or a hint, hardest first.
    std::vector<QuestionHistory> getHardestWords(int maxCount) const;
    /// The words with the most errors and hints per answer.
    std::vector<QuestionHistory> getWorstRandQuestionsForCourse(int course, int count) const;
    std::vector<QuestionHistory> getAnsweredQuestionsForCourse(int course) const;
    std::vector<QuestionHistory> getSortLearnedQuestionsForCourse(int course) const;
    int getCountLearnedQuestionsForCourse(int course) const;
    /// The words of the courses, without those of the personal lists and the parked ones.
    int getCountCourseWords() const;
    /// The same, counting in each lesson no more rows than it has words in `wordsOfLesson`, and none in a lesson that
    /// is not there.
    int getCountCourseWords(const std::map<int, int>& wordsOfLesson) const;
    int getCountSkipedWords() const;
    int getCountLearnedWords() const;
    int getCountLearnedOrSkipedWords() const;
    int getCountLearnedWordsIn(const std::vector<QString>& ids) const;
    int likedCount() const;
    /// `sorted` is 1 or 2 for errors ascending or descending, 3 or 4 for lesson ascending or descending, and anything
    /// else for the stored order.
    std::vector<QString> getLearnedWords(int sorted = 0) const;
    std::vector<QString> getLikedWords(int sorted = 0) const;
    std::vector<QString> getAllWordIds() const;
    /// The words first answered in the last three days, newest first; none when they cannot be read.
    std::vector<QuestionHistory> getLatestAnsweredQuestionsInLesson(int count) const;
    /// For each of the 30 highest played lessons in which there were errors, lowest first: how many words had one.
    std::vector<int> getErrorStats() const;

    static std::vector<QString> listQHToListStr(const std::vector<QuestionHistory>& histories);

private:
    /// Answers whether the word became learned.
    bool scoreAnswer(const QString& questionId, GameType gameType, int delta, int hintCount, int errorCount);
    QuestionHistory historyOrZeros(const QString& questionId) const;
};
