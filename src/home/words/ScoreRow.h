#pragma once

#include "engine/ui/Controls.h"

/// A row that shows the points and errors of one word in one kind of exercise.
class ScoreRow : public Component {
protected:
    void showScore(int points, int errors);

    Label text{this, "label"};
    Label pointsVal{this, "points"};
    Image progress{this, "progress"};

private:
    Node errosCircle{this, "badge"};
    Label errorCount{this, "badge/count"};
};
