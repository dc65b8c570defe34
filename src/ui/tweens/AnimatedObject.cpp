/*
 * Steps a tween through its delay, start, progress and end, calling the stored callbacks on the
 * way. Progress doubles as the state: 0 is not begun, 1 is ended.
 */
#include "ui/tweens/AnimatedObject.h"

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"

AnimatedObject& AnimatedObject::setTimeOut(double delay)
{
    timeOut = delay;
    return *this;
}

AnimatedObject& AnimatedObject::setStartDel(AnimEventDelegate action)
{
    startDel = std::move(action);
    return *this;
}

AnimatedObject& AnimatedObject::setEndDel(AnimEventDelegate action)
{
    endDel = std::move(action);
    return *this;
}

AnimatedObject& AnimatedObject::setProcessDel(ProcessDelegate action)
{
    processDel = std::move(action);
    return *this;
}

void AnimatedObject::forceFinish()
{
    if (progress >= 1)
        return;
    // Progress reaches 1 before any callback runs, so a nested call from one returns at the check
    // above.
    timeOut = 0;
    progress = 1;
    progressTime = time;
    setAnimationProgress();
    if (endDel)
        endDel();
}

void AnimatedObject::animationProcess()
{
    if (progress >= 1)
        return;
    // Time past the delay is not carried over: with a delay of 0.1 and frames of 0.04, three
    // frames wait and the fourth starts the tween.
    if (timeOut > 0) {
        timeOut -= Clock::deltaTime();
        return;
    }
    if (progress == 0)
        startAnimation();
    progressTime += Clock::deltaTime();
    progress = time > 0 ? clamp01(progressTime / time) : 1;
    if (progress >= 1 && endDel)
        endDel();
    setAnimationProgress();
}

void AnimatedObject::startAnimation()
{
    if (startDel)
        startDel();
}

void AnimatedObject::setAnimationProgress()
{
    if (processDel)
        processDel(progress);
}
