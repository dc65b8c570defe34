#pragma once

#include "engine/ui/Controls.h"
#include "ui/tweens/AnimationController.h"

#include <deque>

// The kinds of tween. Start one with `animate`.

class RectTransformAnimation : public AnimatedObject {
protected:
    RectTransformAnimation(Node rt, double time) : AnimatedObject(time), rt(std::move(rt)) {}

    Node rt;
};

/// Fades a node and everything under it.
class AlphaAnimation : public RectTransformAnimation {
public:
    AlphaAnimation(Node rt, double time, double startValue, double endValue);

private:
    void setAnimationProgress() override;

    double startValue;
    double endValue;
};

/// Base of the tweens between two vectors.
class VectorAnimation : public RectTransformAnimation {
public:
    VectorAnimation(Node rt, double time, Vec2 start = {}, Vec2 end = {});

protected:
    virtual void apply(Vec2 value) = 0;

    Vec2 startVector;
    Vec2 endVector;

private:
    void setAnimationProgress() final;
};

/// Moves the anchored position.
class PosAnimation : public VectorAnimation {
public:
    PosAnimation(Node rt, double time, Vec2 start, Vec2 end) : VectorAnimation(std::move(rt), time, start, end) {}
    /// From where the node is now.
    PosAnimation(const Node& rt, double time, Vec2 end, bool endValueIsDelta);

private:
    void apply(Vec2 value) override { rt.setAnchoredPosition(value); }
};

/// Moves the side edges: x is the inset on the right, y the inset on the left.
class SidesPosAnimation : public VectorAnimation {
public:
    using VectorAnimation::VectorAnimation;

private:
    void apply(Vec2 value) override;
};

/// Changes the size delta.
class SizeAnimation : public VectorAnimation {
public:
    using VectorAnimation::VectorAnimation;
    SizeAnimation& setSizeAnimationParam(Vec2 startS, Vec2 endS);

private:
    void apply(Vec2 value) override { rt.setSizeDelta(value); }
};

/// A pulse: from scale 1 to `scale` and back.
class BulkAnimation : public RectTransformAnimation {
public:
    BulkAnimation(Node rt, double time, double scale) : RectTransformAnimation(std::move(rt), time), scale(scale) {}
    /// Runs once, at the peak.
    BulkAnimation& setMiddleDel(AnimEventDelegate action);

private:
    void setAnimationProgress() override;

    double scale;
    AnimEventDelegate middleDel;
    bool middleCalled = false;
};

/// Counts a label up or down.
class NumberLabelRunAnimation : public AnimatedObject {
public:
    NumberLabelRunAnimation(Label text, double time, int startValue, int endValue);
    NumberLabelRunAnimation& setPrefix(const QString& value);
    NumberLabelRunAnimation& setPostfix(const QString& value);

    void animationProcess() override;
    void forceFinish() override;

private:
    void showNumber();

    Label text;
    int startValue;
    int endValue;
    QString prefix;
    QString postfix;
};

/// Runs its members one after another. Its own callbacks span their summed time.
class AnimationSiquence : public AnimatedObject {
public:
    AnimationSiquence() : AnimatedObject(0) {}
    /// Give the member its delay first.
    void AddAnimation(Tween animation);

    bool isEnded() const override { return animations.empty() && AnimatedObject::isEnded(); }
    void animationProcess() override;
    void forceFinish() override;

private:
    std::deque<Tween> animations;
};
