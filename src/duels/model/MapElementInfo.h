#pragma once

#include "storage/records/GameType.h"
#include "storage/records/QuestionAnswer.h"

#include <optional>

/// The numbers travel in a duel's JSON.
enum class MapElemState { MapElemFree = 0, MapElemTower = 1, MapElemCatched = 2, MapElemAttacked = 3 };

/// One cell of the duel board.
class MapElementInfo {
public:
    static constexpr int hardestDiff = 6;

    /// On a tower: the right answers that the attacker has gathered.
    int towerAtaks = 0;
    /// The owner.
    int playerServId = 0;
    /// Means nothing to this app, which writes it back as it was read.
    std::optional<QString> playerGSId;
    MapElemState state = MapElemState::MapElemFree;
    /// Row and column.
    int i = 0;
    int j = 0;
    /// Each player's latest answers on this cell.
    std::vector<QuestionAnswer> answersPlayer1;
    std::vector<QuestionAnswer> answersPlayer2;

    /// The difficulty: the course whose words the cell asks.
    int diff() const { return _diff; }
    void setDiff(int difficulty);
    /// The cell's price, which follows from its difficulty.
    int score() const;
    /// A tower always has its words built from letters.
    GameType gameType() const { return isTower() ? GameType::GameTypeKeyboard : _gameType; }
    void setGameType(GameType type) { _gameType = type; }

    bool isTower() const { return state == MapElemState::MapElemTower; }
    bool isCatched() const { return state != MapElemState::MapElemFree; }
    bool isAtacked() const;
    bool isPlayer(int id) const { return playerServId == id; }

    nlohmann::ordered_json ToDictionary() const;
    /// Throws a `std::exception` when a required key is missing or a value is unreadable.
    static MapElementInfo FromDictionary(const nlohmann::ordered_json& dictionary);

private:
    GameType _gameType = GameType::GameTypeVariants;
    int _diff = 0;
};
