#include "learning/exercises/parts/AnswerFeedback.h"

#include "ui/tweens/Animations.h"

#include <numbers>

namespace {

constexpr double pulseTime = 0.2;
constexpr double shakeTime = 0.3;
constexpr double shakeDistance = 12;
constexpr double shakeSwings = 5;

} // namespace

void AnswerFeedback::pulse(const Owner* owner, const Node& control, double scale)
{
    animate<BulkAnimation>(owner, control, pulseTime, scale);
}

void AnswerFeedback::shake(const Owner* owner, const Node& control)
{
    animate<AnimatedObject>(owner, shakeTime)->setProcessDel([control](double progress) {
        control.setShift({shakeDistance * (1 - progress) * std::sin(progress * shakeSwings * std::numbers::pi), 0});
    });
}
