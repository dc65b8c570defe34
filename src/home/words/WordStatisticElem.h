#pragma once

#include "home/words/ScoreRow.h"
#include "storage/records/QuestionFullInfo.h"

/// One word of the exercise that was just played.
class WordStatisticElem : public ScoreRow {
public:
    void setWord(const QuestionFullInfo& info, GameType gameType);
};
