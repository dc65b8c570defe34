#pragma once

#include "engine/core/Error.h"
#include "storage/records/GameType.h"
#include "storage/records/QuestionAnswer.h"

/// What the JSON of a duel and that of its cells share. Whatever cannot be read throws a `std::exception`.
namespace DuelJson {

using Json = nlohmann::ordered_json;

int number(const Json& dictionary, const std::string& key);
int optionalNumber(const Json& dictionary, const std::string& key, int fallback = 0);
GameType optionalGameType(const Json& dictionary, const std::string& key);
/// The value itself, when it is a list.
const Json& list(const Json& value);

/// The member with that number, of an enumeration that counts from 0 to `last`.
template <class Enum>
Enum enumerator(int number, Enum last)
{
    return number >= 0 && number <= int(last) ? Enum(number) : throw Error("A duel holds an unknown state or type");
}

Json writeAnswers(const std::vector<QuestionAnswer>& answers);
std::vector<QuestionAnswer> readAnswers(const Json& answers);

} // namespace DuelJson
