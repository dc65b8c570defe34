/*
 * Joins a word, a background and a tap action into a chip. The text has to be set before
 * `updateRect`, which measures it; a subclass can override that method to choose another padding.
 */
#include "home/words/WordButton.h"

#include "ui/WinManager.h"

namespace {

constexpr double extraWidth = 60;
constexpr double extraHeight = 10;

} // namespace

void WordButton::Awake()
{
    Button(node()).onClick(this, [this] { click(); });
}

void WordButton::setIsActive(bool active)
{
    _isActive = active;
    setBackgroundColor(active ? WinManager::greenColor : WinManager::blueColor);
}

void WordButton::updateRect()
{
    fitToWord(extraWidth);
}

void WordButton::fitToWord(double sidePadding)
{
    node().setSize(text.size() + Vec2{sidePadding, extraHeight});
}

void WordButton::click()
{
    // A chip without a delegate ignores the tap.
    if (clickDel)
        clickDel();
}
