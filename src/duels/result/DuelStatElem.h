#pragma once

#include "engine/ui/Controls.h"

struct QuestionAnswer;

/// One question of a cell, as each of the two players answered it.
class DuelStatElem : public Component {
public:
    void setData(int pos, const QuestionAnswer& qaPlayer, const QuestionAnswer& qaEnemy);

private:
    Image answerPlayerImg{this, "playerAnswer"};
    Image answerEnemyImg{this, "enemyAnswer"};
};
