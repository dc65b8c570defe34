/*
 * Animates a bar in two stages over two stacked images. `prepareTwoStepAnim` gives the empty
 * starting look, `setProgressTwoStepAnim` fills the bar with its own colour, and `fillWithRed`
 * then raises the red part.
 */
#include "home/charts/RowLineRedProgress.h"

#include "home/charts/BarChart.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(RowLineRedProgress);

namespace {

constexpr double fillDelay = 0.3;
constexpr double fillTime = 0.9;

} // namespace

Ref<RowLineRedProgress> RowLineRedProgress::createRowLine(const Node& holder)
{
    return Templates::instantiate<RowLineRedProgress>("Prefabs/elements/RowLineRedProgress", holder);
}

void RowLineRedProgress::setWidth(int width) const
{
    node().setWidth(width);
    shapeBar(backImg, width);
    shapeBar(progressImg, width);
}

void RowLineRedProgress::setProgress(double p) const
{
    progressImg.setSize(fillSize(p));
}

void RowLineRedProgress::prepareTwoStepAnim() const
{
    // `backColor` is used here, so a later `setBackColor` does not show in the first stage.
    backImg.setColor(Color::white());
    progressImg.setColor(backColor);
    setProgress(0);
}

void RowLineRedProgress::setProgressTwoStepAnim(double p)
{
    // Not the tween's end callback: that runs before the full height is applied, which would flash a red bar.
    animate<AnimatedObject>(this, fillTime)->setTimeOut(fillDelay).setProcessDel([this, p](double done) {
        // In the first stage the animation's own progress is the fill, whatever `p` is. Only the
        // last call, at 1, moves on to red.
        if (done < 1)
            setProgress(done);
        else
            fillWithRed(p);
    });
}

void RowLineRedProgress::fillWithRed(double p)
{
    // The back takes over the bar's colour just as the front shrinks to nothing, so the bar still
    // looks full. With `p` 0.25 and a height of 200, red then grows to 50.
    backImg.setColor(backColor);
    progressImg.setColor(WinManager::redColor);
    setProgress(0);
    animate<SizeAnimation>(this, progressImg, fillTime, fillSize(0), fillSize(p));
}
