#pragma once

#include "engine/scene/Shared.h"
#include "storage/orm/Sequence.h"
#include "storage/records/DialogInfo.h"
#include "storage/records/Question.h"
#include "storage/records/QuestionOneLangOnly.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orm {
class Connection;
enum class OpenMode;
} // namespace orm

/// The content database: the words of the courses and the lines of the dialogs.
class QuestionsConfig : public Shared<QuestionsConfig> {
public:
    /// Renews the writable copy when it is missing or from an older version of the app, and answers whether it did.
    static bool CopyQuestionsDB();
    /// How many words each lesson of the content has, read from the shipped file, which is there before any copy is
    /// made. Empty, and logged, when it cannot be read.
    static std::map<int, int> shippedWordsPerLesson();

    /// Opens the writable copy, which is renewed first if need be.
    QuestionsConfig();
    /// A store on that very file, however old it is.
    explicit QuestionsConfig(const QString& path);
    ~QuestionsConfig();

    // Words by id. An id that contains "_special" is looked up among the learner's own words.

    std::optional<Question> getQuestionByIdOrNull(const QString& questionId) const;
    /// A random course word stands in for an unknown id.
    Question getQuestionById(const QString& questionId) const;
    std::vector<QString> getALL_questionId() const;

    // Words of lessons and courses

    std::vector<Question> getQuestionByLesson(int lesson) const;
    /// Up to `limit` of the lesson's words in random order, without those of the given ids.
    std::vector<Question> getQuestionByLesson(int lesson, const std::vector<QString>& withOutQuesstions,
                                              int limit) const;
    std::vector<Question> getRndQuestionsByLesson(int lesson, int count) const;
    std::vector<Question> getRndQuestionsByChapter(int chapter, int count) const;
    std::vector<Question> getAllBaseWords() const;
    /// Any word but those given; an empty record when there is no other.
    Question getRandomQuestion(const std::vector<Question>& withOutQuesstions = {}) const;
    /// The word itself, then three distractors: of its course and, as far as there are any, of its part of speech.
    std::vector<Question> getVariantsFor(const Question& q) const;

    // Categories of the course words

    /// In the order of their first words.
    std::vector<QString> getAllCategoryes() const;
    int questionsCount() const;
    int questionsCountInCategory(const QString& category) const;
    std::vector<QString> questionIdsInCategory(const QString& category) const;
    std::vector<Question> questionsInCategory(const QString& category) const;

    // The learner's own words, which early versions of the app kept in this file

    std::vector<Question> getSpecLessonQuestions() const;
    void removeSpecLessonQuestions();

    // Every word in one language, for the search index

    orm::Sequence<QuestionEnOnly> getWordsLesson() const;
    /// Empty for a code that is not one of the interface languages.
    orm::Sequence<QuestionNativeOnly> getWordsLessonNative(const QString& lang) const;

    // Dialogs

    std::vector<DialogInfo> getAllFirstStepDialogs() const;
    /// The role of the partner, who speaks first.
    std::optional<QString> getDialogRoleName(const QString& dialogId) const;
    std::optional<DialogInfo> getDialogStep(const QString& dialogId, int step) const;
    std::optional<DialogInfo> getLastDialogStep(const QString& dialogId) const;
    /// The first learner's line of another dialog; despite the name, always the same one.
    std::optional<DialogInfo> getRandomDialogNot(const QString& notDialogId) const;

private:
    void Connect(const QString& path, orm::OpenMode mode);

    std::unique_ptr<orm::Connection> conn;
};
