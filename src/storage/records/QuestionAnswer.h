#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <vector>

/// One answer given in a series of questions.
struct QuestionAnswer {
    QuestionAnswer() = default;
    QuestionAnswer(QString questionId, QString answer, bool useHint, int spentTime, int errorCount,
                   bool isTimeOut = false);

    QString questionId;
    /// The asked word's id when the answer counted as right, otherwise empty.
    QString answer;
    bool isTimeOut = false;
    bool useHint = false;
    /// Milliseconds.
    int spentTime = 0;
    /// Errors made before the final answer, such as wrong letters.
    int errorCount = 0;

    bool isRight() const { return !isTimeOut && answer == questionId; }
    /// The word ids of the right answers, in order.
    static std::vector<QString> rightIds(const std::vector<QuestionAnswer>& answers);

    /// The form in which an answer travels inside a duel.
    nlohmann::ordered_json toDict() const;
    /// Throws a `std::exception` when "answer" or "questionId" is missing or a value is of the wrong kind.
    static QuestionAnswer fromDict(const nlohmann::ordered_json& dictionary);

    bool operator==(const QuestionAnswer&) const = default;
};

/// How fast one word of an exam was answered.
struct QuestionAnswerSpeed {
    /// Seconds per letter.
    float speed = 0;
    QString word;
};
