/*
 * Turns answers into JSON and back, and collects the ids of the right ones. Reading is strict
 * about the two ids and lenient about the rest, which fall back to false or 0 when absent.
 */
#include "storage/records/QuestionAnswer.h"

#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

namespace {

// Accepts a number that was written as a string as well as a plain one. An absent key counts as 0.
int optionalNumber(const nlohmann::ordered_json& dictionary, const std::string& key)
{
    const nlohmann::ordered_json* value = JsonValue::find(dictionary, key);
    if (!value)
        return 0;
    return value->is_string() ? JsonValue::parseInt(*value) : JsonValue::toInt(*value);
}

} // namespace

QuestionAnswer::QuestionAnswer(QString questionId, QString answer, bool useHint, int spentTime, int errorCount,
                               bool isTimeOut)
    : questionId(std::move(questionId)),
      answer(std::move(answer)),
      isTimeOut(isTimeOut),
      useHint(useHint),
      spentTime(spentTime),
      errorCount(errorCount)
{
}

std::vector<QString> QuestionAnswer::rightIds(const std::vector<QuestionAnswer>& answers)
{
    std::vector<QString> ids;
    for (const QuestionAnswer& answer : answers) {
        // A word answered right twice is listed twice, since nothing here removes duplicates.
        if (answer.isRight())
            ids.push_back(answer.questionId);
    }
    return ids;
}

nlohmann::ordered_json QuestionAnswer::toDict() const
{
    // Every element is a pair that begins with a string, so the list becomes a JSON object and not
    // an array. `ordered_json` keeps the keys in the order written here.
    return {
        {"answer", answer.toStdString()}, {"questionId", questionId.toStdString()},
        {"isTimeOut", isTimeOut},         {"useHint", useHint},
        {"spentTime", spentTime},         {"errorCount", errorCount},
    };
}

QuestionAnswer QuestionAnswer::fromDict(const nlohmann::ordered_json& dictionary)
{
    QuestionAnswer result;
    // `at` throws when the key is missing.
    result.answer = JsonValue::toString(dictionary.at("answer"));
    result.questionId = JsonValue::toString(dictionary.at("questionId"));
    // The default covers a missing key; a value that is present but not a boolean still throws.
    result.isTimeOut = dictionary.value("isTimeOut", false);
    result.useHint = dictionary.value("useHint", false);
    result.spentTime = optionalNumber(dictionary, "spentTime");
    result.errorCount = optionalNumber(dictionary, "errorCount");
    return result;
}
