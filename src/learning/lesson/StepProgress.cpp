/*
 * Shows progress through a series as a row of coloured segments with a marker over them. The
 * segments are created once, and each answer then colours its own segment. The marker follows the
 * farthest answered step, takes that step's colour and moves back when the step is reset.
 */
#include "learning/lesson/StepProgress.h"

#include "ui/WinManager.h"

REGISTER_COMPONENT(StepProgress);

void StepProgress::createSteps(int count)
{
    // Later calls are ignored, even with another count.
    if (std::exchange(_isIntitalized, true))
        return;
    for (int i = 0; i < count; ++i) {
        const Image& segment = steps.emplace_back(Templates::instantiate("Prefabs/elements/StepSegment", back));
        segment.set("count", count);
        segment.set("index", i);
    }
    // Puts the marker after the new segments, so that it is drawn over them.
    cilinder.setAsLastSibling();
    moveMarker(-1, WinManager::greenColor);
}

void StepProgress::setTexts(int cur, int max, const QString& name)
{
    currentValueLabel.setNumber(cur);
    maxValueLabel.setNumber(max);
    nameLabel.setText(name);
}

void StepProgress::setStepState(int step, StepState state)
{
    if (step < 0 || step >= std::ssize(steps))
        return;
    if (state == StepState::NotAnswered) {
        // Resetting the farthest step hands the marker to the one before, in that segment's
        // colour; before the first step it is green again.
        if (step == lastActive)
            moveMarker(step - 1, step > 0 ? steps[step - 1].color() : WinManager::greenColor);
        steps[step].setColor(Color::white());
        return;
    }
    const Color color = state == StepState::Right ? WinManager::greenColor : WinManager::redColor;
    // A change to an earlier step recolours its segment but leaves the marker where it is.
    if (step >= lastActive)
        moveMarker(step, color);
    steps[step].setColor(color);
}

void StepProgress::moveMarker(int step, Color color)
{
    lastActive = step;
    // Step -1 gives a share of 0. With 5 segments, step 1 gives 2 / 5 = 0.4.
    cilinder.set("share", steps.empty() ? 0 : double(step + 1) / double(steps.size()));
    cilinder.setColor(color);
    // Hidden once the last step is reached, and also when there are no segments.
    cilinder.setActive(lastActive < std::ssize(steps) - 1);
}
