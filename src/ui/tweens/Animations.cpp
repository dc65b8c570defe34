/*
 * Turns a tween's progress into opacity, position, size, scale or label text, and chains tweens in
 * a sequence. The node tweens override setAnimationProgress and call the base first, so the
 * process callback runs before the new value is applied.
 */
#include "ui/tweens/Animations.h"

AlphaAnimation::AlphaAnimation(Node rt, double time, double startValue, double endValue)
    : RectTransformAnimation(std::move(rt), time), startValue(startValue), endValue(endValue)
{
}

void AlphaAnimation::setAnimationProgress()
{
    AnimatedObject::setAnimationProgress();
    rt.setOpacity(lerp(startValue, endValue, progress));
}

VectorAnimation::VectorAnimation(Node rt, double time, Vec2 start, Vec2 end)
    : RectTransformAnimation(std::move(rt), time), startVector(start), endVector(end)
{
}

void VectorAnimation::setAnimationProgress()
{
    AnimatedObject::setAnimationProgress();
    apply(lerp(startVector, endVector, progress));
}

// The start is read here, not after the delay. From (100, 50), an end of (0, 30) taken as a delta
// leads to (100, 80).
PosAnimation::PosAnimation(const Node& rt, double time, Vec2 end, bool endValueIsDelta)
    : PosAnimation(rt, time, rt.anchoredPosition(), endValueIsDelta ? rt.anchoredPosition() + end : end)
{
}

void SidesPosAnimation::apply(Vec2 value)
{
    // The right inset is negated: a value of (20, 10) sets the right offset to -20 and the left to
    // 10. The vertical offsets are read back and kept.
    rt.setOffsetMax({-value.x, rt.offsetMax().y});
    rt.setOffsetMin({value.y, rt.offsetMin().y});
}

SizeAnimation& SizeAnimation::setSizeAnimationParam(Vec2 startS, Vec2 endS)
{
    startVector = startS;
    endVector = endS;
    return *this;
}

BulkAnimation& BulkAnimation::setMiddleDel(AnimEventDelegate action)
{
    middleDel = std::move(action);
    return *this;
}

void BulkAnimation::setAnimationProgress()
{
    AnimatedObject::setAnimationProgress();
    // The flag is set only once progress reaches 0.5. A forced finish before the peak still runs
    // the callback.
    if (progress >= 0.5 && !std::exchange(middleCalled, true) && middleDel)
        middleDel();
    // With a scale of 1.2, progress 0.25 gives a weight of 0.5 and a scale of 1.1; progress 0.5
    // gives the full 1.2.
    rt.setScale(lerp(scale, 1, std::abs(2 * progress - 1)));
}

NumberLabelRunAnimation::NumberLabelRunAnimation(Label text, double time, int startValue, int endValue)
    : AnimatedObject(time), text(std::move(text)), startValue(startValue), endValue(endValue)
{
}

NumberLabelRunAnimation& NumberLabelRunAnimation::setPrefix(const QString& value)
{
    prefix = value;
    return *this;
}

NumberLabelRunAnimation& NumberLabelRunAnimation::setPostfix(const QString& value)
{
    postfix = value;
    return *this;
}

void NumberLabelRunAnimation::animationProcess()
{
    AnimatedObject::animationProcess();
    // Runs during the delay too, so the label shows the start value while it waits.
    showNumber();
}

void NumberLabelRunAnimation::forceFinish()
{
    AnimatedObject::forceFinish();
    showNumber();
}

void NumberLabelRunAnimation::showNumber()
{
    // The fraction is cut off: from 0 to 10, progress 0.55 shows 5.
    text.setText(prefix + QString::number(int(lerp(startValue, endValue, progress))) + postfix);
}

void AnimationSiquence::AddAnimation(Tween animation)
{
    // The delay is counted now, so one set later is missing from the sum. Members of 0.3 with a
    // 0.1 delay and of 0.2 make 0.6.
    time += animation->fullTime();
    animations.push_back(std::move(animation));
}

void AnimationSiquence::animationProcess()
{
    AnimatedObject::animationProcess();
    if (animations.empty())
        return;
    const Tween first = animations.front();
    first->animationProcess();
    // Erased by value, because a callback may already have emptied the list through forceFinish.
    if (first->isEnded())
        std::erase(animations, first);
}

void AnimationSiquence::forceFinish()
{
    for (const Tween& member : std::exchange(animations, {}))
        member->forceFinish();
    AnimatedObject::forceFinish();
}
