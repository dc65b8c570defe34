#pragma once

#include "home/words/ScoreRow.h"
#include "storage/records/GameType.h"

/// One kind of exercise on a word's card. Behind the `GameTypeStatistic` piece.
class GameTypeStatistic : public ScoreRow {
public:
    void setWord(const QString& questionId, GameType gameType);

private:
    Node backIcon{this, "backIcon"};
    Image icon{this, "icon"};
};
