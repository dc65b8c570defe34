#pragma once

#include "engine/ui/Controls.h"
#include "storage/records/QuestionAnswer.h"

/// The exam's speed chart: a row for each word, added one a frame.
class WordTimeGraph : public Component {
public:
    Routine show(std::vector<QuestionAnswerSpeed> answers, float maxSpeed);

private:
    Node graphHolder{this, "graphHolder"};
};
