/*
 * Small readers and writers for duel records, which throw on a missing required key or a wrong
 * kind of value instead of guessing.
 */
#include "duels/model/DuelJson.h"

#include "server/http/WireJson.h"

#include <nlohmann/json.hpp>

namespace DuelJson {

int number(const Json& dictionary, const std::string& key)
{
    return WireJson::integer(dictionary.at(key));
}

int optionalNumber(const Json& dictionary, const std::string& key, int fallback)
{
    // The fallback covers an absent key only; a value that is present still has to be readable.
    return dictionary.contains(key) ? number(dictionary, key) : fallback;
}

GameType optionalGameType(const Json& dictionary, const std::string& key)
{
    return enumerator(optionalNumber(dictionary, key), GameType::GameTypeVoiceRecognize);
}

const Json& list(const Json& value)
{
    if (!value.is_array())
        throw Error("A list was expected");
    return value;
}

Json writeAnswers(const std::vector<QuestionAnswer>& answers)
{
    // Starts as an array so that no answers are written as `[]`; a default value would be null,
    // which `list` rejects on reading.
    Json written = Json::array();
    for (const QuestionAnswer& answer : answers)
        written.push_back(answer.toDict());
    return written;
}

std::vector<QuestionAnswer> readAnswers(const Json& answers)
{
    std::vector<QuestionAnswer> read;
    for (const Json& answer : list(answers))
        read.push_back(QuestionAnswer::fromDict(answer));
    return read;
}

} // namespace DuelJson
