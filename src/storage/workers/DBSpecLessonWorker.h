#pragma once

#include "storage/records/Question.h"
#include "storage/records/QuestionHistory.h"
#include "storage/workers/DBWorker.h"

#include <optional>
#include <vector>

/// The learner's six personal lists of ten words, each played like a lesson.
///
/// A list keeps its own copy of a word and its own history for it, under a suffixed id, so that progress in the list
/// stays apart from progress in the course.
class DBSpecLessonWorker : public DBWorker {
public:
    static constexpr int SpecLessonFirstNumber = 123321;
    /// Where typed words are parked once their list is cleared.
    static constexpr int OldWordsSpecLessonNumber = 124321;
    /// Ends the id of a list's copy of a course word.
    static constexpr auto SpecWordPostFixInternal = "_special";
    /// Ends the id of a word that the learner typed.
    static constexpr auto SpecWordPostFixOut = "_special_out";

    /// What `addWordToSpecLesson` answers instead of a list's number.
    enum Refusal { AlreadyKept = 0, ListsFull = -1, NoOpenList = -2 };

    using DBWorker::DBWorker;

    static bool isSpecLesson(int lessonNumber);
    /// The lesson numbers of the six lists, ascending.
    static std::vector<int> allLessons();
    /// The same, joined by commas.
    static QString allLessonsStr();
    /// The id under which a list keeps the word.
    static QString listIdOf(const QString& questionId);

    std::optional<Question> getQuestionById(const QString& questionId) const;
    /// A parked word counts too.
    bool isWordInSpecLesson(const QString& questionId) const;
    std::vector<QuestionHistory> getSpecWords(int lessonNumber) const;
    int getSpecWordsCount(int lessonNumber) const;
    int getAllSpecWordsCount() const;
    /// The words of the lists that are not in repetition.
    int getActiveSpecWordsCount() const;

    /// The list's repetition is due or scheduled; until it is passed the list takes no new words.
    bool isRepeate(int lessonNumber) const;
    int getNotRepeatedSpecLessonCount() const;
    bool isSpecLessonsFulled() const;

    /// Puts the word into the first list with room and answers that list's number, or a `Refusal`. On success the
    /// record itself becomes the list's copy.
    int addWordToSpecLesson(Question& newQuestion);
    /// Takes the word out of its list, whose stars, time and completion start anew.
    void delFromSpecLesson(const QString& questionId);
    /// Empties a list whose words are all repeated. What was learned in it counts for the course; typed words are
    /// parked.
    void clearSpecLesson(int lessonNumber);

private:
    std::vector<int> listsNotInRepetition() const;
    int countWordsIn(const std::vector<int>& lists) const;
};
