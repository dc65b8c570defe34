/*
 * Holds what lesson and exam buttons share: the cell size, the place in the grid, the number and
 * the badge of words left. Derived buttons supply SetData and click. On the big map a button must
 * have its final size before setPos, because the grid position is computed from it.
 */
#include "home/map/buttons/IMapButton.h"

#include "engine/core/Log.h"
#include "home/map/CourseLayout.h"
#include "ui/WinManager.h"

namespace {

constexpr double usualCell = 136;
constexpr double longScreenCell = 120;
constexpr double longScreenBadge = 55;
constexpr double negligible = 0.1;

} // namespace

double IMapButton::size()
{
    return WinManager::isVeryLongScreen() ? longScreenCell : usualCell;
}

IMapButton::IMapButton(bool isExam) : isExam(isExam)
{
    // The call is resolved when the tap comes, by which time the derived button is complete and
    // its own click runs.
    btn.onClick(this, [this] { click(); });
}

void IMapButton::SetData(const Level&, const LessonProgres&, int)
{
    // Reached only when a button that does not override this overload is given a level and a
    // record.
    Log::error("IMapButton::SetData");
}

void IMapButton::setPos(int index, bool ratemeShowed)
{
    posI = index;
    updatePos(ratemeShowed);
}

void IMapButton::updatePos(bool ratemeShowed)
{
    const Vec2 target = CourseLayout::gridPosition(posI, node().size(), ratemeShowed);
    // Compares heights alone, so a button already in its row is not written to again.
    if (std::abs(node().anchoredPosition().y - target.y) > negligible)
        node().setAnchoredPosition(target);
}

void IMapButton::setNumber(int number)
{
    levelNumber = number;
    // The prefix keeps names apart, since an exam shares its number with the next lesson: "exam5"
    // and "lesson5".
    node().setName((isExam ? "exam" : "lesson") + toText(number));
}

void IMapButton::fitGridCell() const
{
    node().setSize({size(), size()});
    if (WinManager::isVeryLongScreen())
        node().set("badgeSize", longScreenBadge);
}

void IMapButton::showWordsLeft(bool shown, int count) const
{
    // While the icon is hidden the label keeps its old number, which is replaced before it shows
    // again.
    repeateIcon.setActive(shown);
    if (shown)
        repeateLabel.setNumber(count);
}
