/*
 * Keeps the rules of one board cell and converts it to and from the JSON in a duel's record.
 */
#include "duels/model/MapElementInfo.h"

#include "app/base/ConfigManager.h"
#include "duels/model/DuelJson.h"
#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

void MapElementInfo::setDiff(int difficulty)
{
    // Only the top is capped: 9 becomes 6, while 0 and negative values stay and make `score`
    // return 0.
    _diff = std::min(difficulty, hardestDiff);
}

int MapElementInfo::score() const
{
    return _diff > 0 ? ConfigManager::getPVPCellsPrice(_diff) : 0;
}

bool MapElementInfo::isAtacked() const
{
    // A tower keeps `MapElemTower` while under attack, since `isTower` depends on that state;
    // answers from either player show the attack instead.
    return state == MapElemState::MapElemAttacked ||
           (isTower() && (!answersPlayer1.empty() || !answersPlayer2.empty()));
}

DuelJson::Json MapElementInfo::ToDictionary() const
{
    // Filled in place: a braced list would copy every answer twice more, and a duel has 24 cells.
    DuelJson::Json cell = DuelJson::Json::object();
    cell["i"] = i;
    cell["j"] = j;
    cell["state"] = int(state);
    cell["diff"] = _diff;
    cell["playerServId"] = playerServId;
    cell["playerId"] = playerGSId ? DuelJson::Json(playerGSId->toStdString()) : DuelJson::Json();
    // Taken from the method and not the field, so a tower is written as `GameTypeKeyboard`
    // whatever `_gameType` holds.
    cell["gameType"] = int(gameType());
    cell["towerAtaks"] = towerAtaks;
    cell["answersPlayer1"] = DuelJson::writeAnswers(answersPlayer1);
    cell["answersPlayer2"] = DuelJson::writeAnswers(answersPlayer2);
    return cell;
}

MapElementInfo MapElementInfo::FromDictionary(const DuelJson::Json& dictionary)
{
    using namespace DuelJson;
    MapElementInfo cell;
    cell.i = number(dictionary, "i");
    cell.j = number(dictionary, "j");
    cell.setDiff(number(dictionary, "diff"));
    cell._gameType = optionalGameType(dictionary, "gameType");
    cell.state = enumerator(number(dictionary, "state"), MapElemState::MapElemAttacked);
    cell.towerAtaks = optionalNumber(dictionary, "towerAtaks");
    cell.playerServId = optionalNumber(dictionary, "playerServId");
    // The key is required, but null is valid and leaves `playerGSId` unset, which `ToDictionary`
    // writes as null again.
    if (const Json& owner = dictionary.at("playerId"); !owner.is_null())
        cell.playerGSId = JsonValue::toString(owner);
    cell.answersPlayer1 = readAnswers(dictionary.at("answersPlayer1"));
    cell.answersPlayer2 = readAnswers(dictionary.at("answersPlayer2"));
    return cell;
}
