/*
 * Turns a match into its JSON record and back. Both directions split the work into a part common
 * to all matches and a part that depends on `isOfflinePvp`: the board, marks and scores for a
 * duel, the counts of right answers for a rating battle. Reading goes through `readCommonPart`
 * first, because the flag and the player ids it fills decide how the rest is read. Keys read with
 * `number` or `text` are required and throw when absent, while the `optional` readers fall back to
 * a default, so a newly added key must be optional for stored records to stay readable.
 */
#include "duels/model/ChallengesInfo.h"
#include "duels/model/DuelJson.h"
#include "engine/core/Clock.h"
#include "server/http/WireJson.h"
#include "storage/records/JsonValue.h"
#include "storage/records/UserInfo.h"

#include <nlohmann/json.hpp>

#include <bitset>

using namespace DuelJson;

namespace {

// Writing and reading share this format; a change would make times in existing records unparsable,
// and they would then read as the current time.
constexpr auto timeFormat = "d/M/yyyy HH:mm:ss";

void writeMarks(Json& record, const std::string& key, const ChallengesInfo::TurnMarks& marks)
{
    // The index is part of the key, so six marks become `isPlayer1WinTurn0` to
    // `isPlayer1WinTurn5`. `readMarks` requires all six.
    for (std::size_t turn = 0; turn < marks.size(); ++turn)
        record[key + std::to_string(turn)] = int(marks[turn]);
}

void writeBoardPart(Json& record, const ChallengesInfo& duel)
{
    record["turnPlayer1"] = duel.turnPlayer1;
    record["turnPlayer2"] = duel.turnPlayer2;
    record["scorePlayer1"] = duel.scorePlayer1;
    record["scorePlayer2"] = duel.scorePlayer2;
    record["answerTimePlayer1"] = duel.answerTimePlayer1;
    record["answerTimePlayer2"] = duel.answerTimePlayer2;
    record["experiense2"] = 0;
    writeMarks(record, "isPlayer1WinTurn", duel.isPlayer1WinTurn);
    writeMarks(record, "isPlayer2WinTurn", duel.isPlayer2WinTurn);
    // The reference is good only until another key is added to `record`, since an ordered object
    // keeps its members in a vector that may reallocate. That is why `messages` is added after the
    // loop.
    Json& cells = record["mapElementsInfos"];
    for (const auto& row : duel.mapElements) {
        for (const MapElementInfo& cell : row)
            cells.push_back(cell.ToDictionary());
    }
    record["messages"] = Json::array();
}

QString text(const Json& record, const std::string& key)
{
    return JsonValue::toString(record.at(key));
}

/// Earlier versions kept the count under other names, oldest first here; the newest that is present wins.
int readExamCount(const Json& record, std::initializer_list<const char*> names)
{
    int count = 0;
    // The count so far serves as the fallback, so each name that is present replaces the older
    // one. With `player1RepeateCount` 3 and `player1ExamCount` 7 the result is 7; with the first
    // alone it stays 3.
    for (const char* name : names)
        count = optionalNumber(record, name, count);
    return count;
}

void readPlayers(ChallengesInfo& match, const Json& record)
{
    match.player1ServId = optionalNumber(record, "player1ServId");
    match.player1Name = text(record, "player1Name");
    match.player1Avatar = text(record, "player1Avatar");
    match.player1Lvl = number(record, "player1Lvl");
    match.player1Oreol = number(record, "player1Oreol");
    match.player1Learned = optionalNumber(record, "player1Learned");
    match.player1ExamCount =
        readExamCount(record, {"player1DoubleRepeateCount", "player1RepeateCount", "player1ExamCount"});
    match.player1Course = optionalNumber(record, "player1Course");

    match.player2ServId = optionalNumber(record, "player2ServId");
    match.player2Name = text(record, "player2Name");
    match.player2Avatar = text(record, "player2Avatar");
    match.player2Lvl = number(record, "player2Lvl");
    match.player2Oreol = number(record, "player2Oreol");
    match.player2Learned = optionalNumber(record, "player2Learned");
    match.player2ExamCount =
        readExamCount(record, {"player2DoubleRepeateCount", "player2RepeateCount", "player2ExamCount"});
}

ChallengesInfo readCommonPart(const Json& record)
{
    // The oldest records, all of them rating battles, have neither the flag nor the positions.
    ChallengesInfo match(record.value("isOfflinePvp", true));
    // Once the flag is present, both positions are required, and a record without them throws.
    if (record.contains("isOfflinePvp")) {
        match.player1Raiting = number(record, "player1Raiting");
        match.player2Raiting = number(record, "player2Raiting");
    }
    match.id = text(record, "id");
    match.serverId = optionalNumber(record, "serverId");
    readPlayers(match, record);
    match.quizType = optionalGameType(record, "quizType");
    // A missing key throws, but a time that cannot be parsed becomes the current one, which puts
    // the match among the newest in `CompareTo`.
    match.lastChangeTime = DateTime::parse(text(record, "lastChangeTime"), timeFormat).value_or(Clock::utcNow());
    // The bound must be the enumeration's last member: 0 to 8 pass and 9 throws. A state added
    // after `TurnCurrent` has to be named here too.
    match.stateType = enumerator(number(record, "stateType"), StateType::TurnCurrent);
    if (record.contains("offlineAnswers"))
        match.offlineAnswers = readAnswers(record.at("offlineAnswers"));
    return match;
}

ChallengesInfo::TurnMarks readMarks(const Json& record, const std::string& key)
{
    ChallengesInfo::TurnMarks marks{};
    for (std::size_t turn = 0; turn < marks.size(); ++turn)
        marks[turn] = enumerator(number(record, key + std::to_string(turn)), TurnMark::AwaitsDefence);
    return marks;
}

ChallengesInfo::Board readBoard(const Json& cells)
{
    constexpr int rows = ChallengesInfo::rows;
    constexpr int columns = ChallengesInfo::columns;
    ChallengesInfo::Board board;
    // One bit per cell, because counting elements would not notice a duplicate: 24 elements with
    // one position repeated still leave a bit clear.
    std::bitset<rows * columns> present;
    for (const Json& element : list(cells)) {
        const MapElementInfo cell = MapElementInfo::FromDictionary(element);
        // Must come before the indexing below, as `operator[]` of `std::array` does not check its
        // range.
        if (cell.i < 0 || cell.i >= rows || cell.j < 0 || cell.j >= columns)
            throw Error("A cell lies outside the board");
        board[cell.i][cell.j] = cell;
        // Rows follow one another, so row 2, column 3 is bit 2 * 6 + 3 = 15, and the last cell,
        // row 3, column 5, is bit 23. A repeated cell sets the same bit again, and its later
        // content wins.
        present.set(cell.i * columns + cell.j);
    }
    if (!present.all())
        throw Error("The board lacks a cell");
    return board;
}

void readBoardPart(ChallengesInfo& duel, const Json& record)
{
    const bool isAgainstBot =
        duel.player1ServId == UserInfo::BotServerId || duel.player2ServId == UserInfo::BotServerId;
    // A missing server id reads as 0. The replacement is random, so reading the same record twice
    // gives two different ids until the match is written back with one.
    if (isAgainstBot && duel.serverId == 0)
        duel.serverId = ChallengesInfo::newBotServerId();
    duel.turnPlayer1 = number(record, "turnPlayer1");
    duel.turnPlayer2 = number(record, "turnPlayer2");
    duel.scorePlayer1 = number(record, "scorePlayer1");
    duel.scorePlayer2 = number(record, "scorePlayer2");
    duel.answerTimePlayer1 = optionalNumber(record, "answerTimePlayer1");
    duel.answerTimePlayer2 = optionalNumber(record, "answerTimePlayer2");
    duel.isPlayer1WinTurn = readMarks(record, "isPlayer1WinTurn");
    duel.isPlayer2WinTurn = readMarks(record, "isPlayer2WinTurn");
    duel.mapElements = readBoard(record.at("mapElementsInfos"));
}

} // namespace

Json ChallengesInfo::toDictionary() const
{
    // The keys with constant values mean nothing here, but other versions of the app expect them.
    Json record{
        {"id", id.toStdString()},
        {"serverId", serverId},
        {"player1ServId", player1ServId},
        {"player1Id", ""},
        {"player1Name", player1Name.toStdString()},
        {"player1Avatar", player1Avatar.toStdString()},
        {"player1Lvl", player1Lvl},
        {"player1Oreol", player1Oreol},
        {"player1Learned", player1Learned},
        {"player1Raiting", player1Raiting},
        {"player1ExamCount", player1ExamCount},
        {"player1Course", player1Course},
        {"player2ServId", player2ServId},
        {"player2Id", ""},
        {"player2Name", player2Name.toStdString()},
        {"player2Avatar", player2Avatar.toStdString()},
        {"player2Lvl", player2Lvl},
        {"player2Oreol", player2Oreol},
        {"player2Learned", player2Learned},
        {"player2Raiting", player2Raiting},
        {"player2ExamCount", player2ExamCount},
        {"player1Rank", ""},
        {"player2Rank", ""},
        {"quizType", int(quizType)},
        {"isOfflinePvp", isOfflinePvp},
        {"stateType", int(stateType)},
        {"experiense1", 0},
        {"lastChangeTime", lastChangeTime.toString(timeFormat).toStdString()},
        {"offlineAnswers", writeAnswers(offlineAnswers)},
    };
    // `fromDictionary` chooses by the same flag, so a key moved from one branch to the other must
    // move there as well.
    if (isOfflinePvp) {
        record["pvpRightAnswersCountPlayer1"] = pvpRightAnswersCountPlayer1;
        record["pvpRightAnswersCountPlayer2"] = pvpRightAnswersCountPlayer2;
    } else {
        writeBoardPart(record, *this);
    }
    return record;
}

QString ChallengesInfo::ToString() const
{
    return WireJson::writeAscii(toDictionary());
}

std::optional<ChallengesInfo> ChallengesInfo::fromDictionary(const Json& dictionary)
{
    if (dictionary.is_null())
        return std::nullopt;
    ChallengesInfo match = readCommonPart(dictionary);
    if (!match.isOfflinePvp) {
        if (!dictionary.contains("mapElementsInfos"))
            return std::nullopt;
        readBoardPart(match, dictionary);
    } else if (dictionary.contains("pvpRightAnswersCountPlayer1")) {
        // The first key vouches for both: a record with neither keeps the counts at 0, and one
        // that has only the first throws on the next line.
        match.pvpRightAnswersCountPlayer1 = number(dictionary, "pvpRightAnswersCountPlayer1");
        match.pvpRightAnswersCountPlayer2 = number(dictionary, "pvpRightAnswersCountPlayer2");
    }
    return match;
}

std::optional<ChallengesInfo> ChallengesInfo::fromString(const QString& text)
{
    const Json dictionary = WireJson::parse(text);
    // `readCommonPart` calls `value`, which throws on anything but an object, so a text such as
    // `[]` has to be turned away here.
    return dictionary.is_object() ? fromDictionary(dictionary) : std::nullopt;
}
