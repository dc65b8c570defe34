#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/QuestionAnswer.h"

/// One row of the exam's speed chart. An entry without a word only fills the chart up.
class WordTimeSpent : public Component {
public:
    void setAnswer(const QuestionAnswerSpeed& entry, float slowest);
    void startAnim();

private:
    Label wordLabel{this, "word"};
    Label speedLabel{this, "speed"};
    Image progress{this, "progress"};
    Image progressBack{this, "progressBack"};
    QuestionAnswerSpeed qas;
    float maxSpeed = 0;
};
