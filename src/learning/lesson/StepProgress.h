#pragma once

#include "engine/ui/Controls.h"

/// The `StepProgress` piece: a bar with one segment for each question or turn, between two numbers.
class StepProgress : public Component {
public:
    enum class StepState { NotAnswered = 0, Right = 1, Wrong = 2 };

    /// Only the first call counts.
    void createSteps(int count);
    bool isIntitalized() const { return _isIntitalized; }
    void setTexts(int cur, int max, const QString& name);
    /// A step that the bar does not have is ignored.
    void setStepState(int step, StepState state);

private:
    void moveMarker(int step, Color color);

    Node back{this, "bar"};
    Label currentValueLabel{this, "currentValueLabel"};
    Label maxValueLabel{this, "maxValueLabel"};
    Label nameLabel{this, "nameLabel"};
    /// The round tip of the coloured part.
    Image cilinder{this, "cilinder"};
    std::vector<Image> steps;
    int lastActive = -1;
    bool _isIntitalized = false;
};
