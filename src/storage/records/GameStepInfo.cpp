/*
 * Collects the ids of words answered right in a lesson step. Every way of adding ends in `add`,
 * which keeps the ids unique.
 */
#include "storage/records/GameStepInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>

GameStepInfo GameStepInfo::fromDictionary(const nlohmann::ordered_json& data)
{
    std::vector<QuestionAnswer> answers;
    // `at` throws when "answers" is missing, so such data is not taken for an empty step.
    for (const nlohmann::ordered_json& answer : data.at("answers"))
        answers.push_back(QuestionAnswer::fromDict(answer));
    GameStepInfo step;
    step.addAnswers(answers);
    return step;
}

void GameStepInfo::addAnswers(const std::vector<QuestionAnswer>& answers)
{
    addRightAnswers(QuestionAnswer::rightIds(answers));
}

void GameStepInfo::addRightAnswers(const std::vector<QString>& ids)
{
    for (const QString& id : ids)
        add(id);
}

void GameStepInfo::addRightAnswers(const std::vector<Question>& questions)
{
    for (const Question& question : questions)
        add(question.questionId);
}

void GameStepInfo::add(const QString& id)
{
    // Completion compares the size of this list with a word count, so a repeated id must not count
    // twice: a, b, a gives 2.
    if (std::ranges::find(rightAnswers, id) == rightAnswers.end())
        rightAnswers.push_back(id);
}
