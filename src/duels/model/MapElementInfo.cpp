#include "duels/model/MapElementInfo.h"

#include "app/base/ConfigManager.h"
#include "duels/model/DuelJson.h"
#include "storage/records/JsonValue.h"

#include <nlohmann/json.hpp>

void MapElementInfo::setDiff(int difficulty)
{
    _diff = std::min(difficulty, hardestDiff);
}

int MapElementInfo::score() const
{
    return _diff > 0 ? ConfigManager::getPVPCellsPrice(_diff) : 0;
}

bool MapElementInfo::isAtacked() const
{
    return state == MapElemState::MapElemAttacked ||
           (isTower() && (!answersPlayer1.empty() || !answersPlayer2.empty()));
}

DuelJson::Json MapElementInfo::ToDictionary() const
{
    return {
        {"i", i},
        {"j", j},
        {"state", int(state)},
        {"diff", _diff},
        {"playerServId", playerServId},
        {"playerId", playerGSId ? DuelJson::Json(playerGSId->toStdString()) : DuelJson::Json()},
        {"gameType", int(gameType())},
        {"towerAtaks", towerAtaks},
        {"answersPlayer1", DuelJson::writeAnswers(answersPlayer1)},
        {"answersPlayer2", DuelJson::writeAnswers(answersPlayer2)},
    };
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
    if (const Json& owner = dictionary.at("playerId"); !owner.is_null())
        cell.playerGSId = JsonValue::toString(owner);
    cell.answersPlayer1 = readAnswers(dictionary.at("answersPlayer1"));
    cell.answersPlayer2 = readAnswers(dictionary.at("answersPlayer2"));
    return cell;
}
