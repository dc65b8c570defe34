#pragma once

#include "storage/records/Question.h"
#include "storage/records/QuestionAnswer.h"

/// The words answered right in one step of a lesson, each counted once.
class GameStepInfo {
public:
    /// A step holding the right answers among the entry "answers"; throws a `std::exception` for unreadable data.
    static GameStepInfo fromDictionary(const nlohmann::ordered_json& data);

    bool isComplited(int notSkipedWordsCount) const { return getRightAnswersCount() >= notSkipedWordsCount; }
    int getRightAnswersCount() const { return static_cast<int>(rightAnswers.size()); }
    const std::vector<QString>& getRightAnswers() const { return rightAnswers; }

    /// Adds the words of those answers that are right.
    void addAnswers(const std::vector<QuestionAnswer>& answers);
    void addRightAnswers(const std::vector<QString>& ids);
    void addRightAnswers(const std::vector<Question>& questions);

private:
    void add(const QString& id);

    std::vector<QString> rightAnswers;
};
