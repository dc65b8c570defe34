#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "storage/records/TutorialSiries.h"

class Window;

/// A rectangle of the screen that the tutorial points at.
struct TutorialTarget {
    /// On the canvas.
    Vec2 centre;
    Vec2 size;
};

/// How the overlay looks in one state.
struct TutorialLayout {
    /// Whether a tap anywhere goes on. Otherwise taps reach the window below.
    bool tapOn = true;
    /// Whether there is a text and a voice.
    bool showWin = true;
    /// Of the text window, up from the middle of the screen.
    double positionY = 0;
    /// Where the highlighted control is just now; unset when there is no frame and no hand.
    std::function<TutorialTarget()> tapWin;
    /// Degrees counterclockwise from pointing up.
    double hendRotation = 0;
    /// Of the fingertip, from the point of the frame that `hendFrom` names.
    Vec2 hendPosition;
    /// In halves of the frame's size from its centre: {-1, 0} is the middle of its left edge, so that the hand keeps
    /// to the front of a control that grows with the screen.
    Vec2 hendFrom;
};

/// The hand points into `asker` or, when that is not of the right kind, into the topmost window that is.
TutorialLayout tutorialLayout(TutorialSiries type, int state, const Ref<Window>& asker);
