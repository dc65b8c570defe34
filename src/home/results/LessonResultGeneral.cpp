/*
 * Animates a lesson's time and hint count from zero up to their totals.
 */
#include "home/results/LessonResultGeneral.h"

#include "storage/DBBehaviour.h"
#include "ui/tweens/AnimationController.h"

REGISTER_COMPONENT(LessonResultGeneral);

void LessonResultGeneral::Init(int lesson)
{
    constexpr double countDelay = 0.3;
    constexpr double countTime = 1.8;

    const int seconds = lw().getLessonTime(lesson);
    const int hints = ww().getHintsCount(lesson);
    // Puts both labels at 0 at once, so that they do not show their earlier text until the
    // animation's first step.
    showShare(seconds, hints, 0);
    animate<AnimatedObject>(this, countTime)->setTimeOut(countDelay).setProcessDel([=, this](double share) {
        showShare(seconds, hints, share);
    });
}

void LessonResultGeneral::showShare(int seconds, int hints, double share) const
{
    constexpr double secondsInMinute = 60;
    // Rounded to the nearest minute: 150 seconds at full share is 2.5, shown as 3.
    timeValueLabel.setNumber(std::lround(seconds * share / secondsInMinute));
    hintsValueLabel.setNumber(std::lround(hints * share));
}
