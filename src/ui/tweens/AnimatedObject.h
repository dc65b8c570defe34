#pragma once

#include <functional>

using AnimEventDelegate = std::function<void()>;
using ProcessDelegate = std::function<void(double)>;

/// A progress that runs evenly from 0 to 1 after an optional delay. Subclasses apply it to the screen; by itself it
/// only calls back.
class AnimatedObject {
public:
    explicit AnimatedObject(double time) : time(time) {}
    virtual ~AnimatedObject() = default;

    /// The delay before it starts.
    AnimatedObject& setTimeOut(double delay);
    AnimatedObject& setStartDel(AnimEventDelegate action);
    /// On the last frame this runs before the end value is applied.
    AnimatedObject& setEndDel(AnimEventDelegate action);
    AnimatedObject& setProcessDel(ProcessDelegate action);

    double fullTime() const { return time + timeOut; }
    virtual bool isEnded() const { return progress >= 1; }
    /// Applies the end value, then runs the end callback. Does nothing once it has ended.
    virtual void forceFinish();
    /// One frame.
    virtual void animationProcess();

protected:
    virtual void startAnimation();
    virtual void setAnimationProgress();

    double time;
    double progress = 0;

private:
    AnimEventDelegate startDel;
    AnimEventDelegate endDel;
    ProcessDelegate processDel;
    double timeOut = 0;
    double progressTime = 0;
};
