/*
 * Moves a strip of pages sideways and the visible page up and down, from drags, the wheel and
 * calls to setPage. Page p is at rest when the strip's x is minus p page widths. A page change
 * only sets the goal and tells the delegate; Update then slides the strip, and comeToRest settles
 * the state and reports the arrival. A drag suspends Update, so flings and slides wait until the
 * finger lifts.
 */
#include "home/map/Scroll.h"

#include "engine/core/Clock.h"
#include "engine/ui/Screen.h"

REGISTER_COMPONENT(Scroll);

namespace {

/// Units a second.
constexpr double slideSpeed = 1500;
/// The least travel that turns a page: this share of the canvas width, counted as pixels.
constexpr double swipeShare = 0.02;
constexpr double flingShare = 0.6;
/// The share of its starting speed that a fling loses each second.
constexpr double flingBraking = 0.8;
/// A finger that has rested this long before lifting throws nothing.
constexpr double restTime = 0.15;
constexpr double negligible = 0.1;

} // namespace

void Scroll::Awake()
{
    viewPort.onDrag(this, guard(&Scroll::OnBeginDrag), guard(&Scroll::OnDrag), guard(&Scroll::OnEndDrag));
    viewPort.onWheel(this, guard(&Scroll::onWheel));
}

void Scroll::setPageSize(Vec2 size)
{
    pageSize = size;
    // Scrolling by nothing clamps the visible page again, in case the new height leaves it too far
    // down.
    if (verticalScroll)
        scrollBy(0);
}

void Scroll::AddPage(double yShift)
{
    // The count is read before the page is added: with a width of 1000 the first three pages stand
    // at 0, 1000 and 2000. Both lists grow together, so one index serves both.
    pagePositions.push_back({pageSize.x * getPageCount(), yShift});
    pagesInertion.emplace_back();
}

void Scroll::AddTopPage(const Node& rect, int page)
{
    topPage = rect;
    topPage.setParent(content);
    topPage.setAnchoredPosition({getPagePosition(page).x, 0});
}

void Scroll::setPagePos(int page, const Node& rect) const
{
    rect.setAnchoredPosition(getPagePosition(page));
}

void Scroll::setNewCurrentPage(int page, const Node& rect)
{
    visiblePage = rect;
    setPagePos(page, rect);
}

void Scroll::setStartPage(int page, const Node& rect)
{
    _currentPage = oldCurrenPage = page;
    setStripX(-pageSize.x * page);
    // Puts the page at its stored position, which also undoes its vertical scrolling.
    setNewCurrentPage(page, rect);
}

void Scroll::setPage(int page)
{
    _currentPage = std::clamp(page, 0, getPageCount() - 1);
    _sliding = true;
    // The delegate is told even if the page is the current one, and may put another node in the
    // visible page's place during the call.
    scrollDelegate->setPageWillBeActive(_currentPage);
}

void Scroll::setPageImidiatly(int page)
{
    setPage(page);
    comeToRest();
}

void Scroll::turnPage(int step)
{
    // Counts from the page being headed for, so a turn during a slide adds to it. Past either end
    // nothing happens and the delegate is not told.
    if (const int page = _currentPage + step; page >= 0 && page < getPageCount())
        setPage(page);
}

void Scroll::OnBeginDrag(Vec2 pointer)
{
    _startPosition = _lastPosition = pointer;
    scrollDir = Direction::Undecided;
    _startDrag = true;
}

void Scroll::OnDrag(Vec2 pointer)
{
    const Vec2 move = pointer - std::exchange(_lastPosition, pointer);
    // Events without movement must not renew _lastMoveTime, which tells OnEndDrag how long the
    // finger has rested.
    if (move == Vec2())
        return;
    _lastMoveTime = Clock::time();
    if (scrollDir == Direction::Undecided) {
        // The first movement fixes the axis for the whole drag and moves nothing itself. A tie
        // counts as vertical.
        scrollDir = std::abs(move.x) > std::abs(move.y) ? Direction::Horizontal : Direction::Vertical;
    } else if (scrollDir == Direction::Horizontal) {
        dragSideways(move.x);
    } else if (verticalScroll) {
        const double moved = scrollBy(move.y);
        // Uses the distance the page really went, so pushing against an end leaves no fling. 10
        // units in 0.02 seconds give 0.6 * 500 = 300 units a second.
        const double speed = Clock::deltaTime() > 0 ? flingShare * moved / Clock::deltaTime() : 0;
        pagesInertion[_currentPage] = {speed, speed};
    }
}

void Scroll::dragSideways(double distance)
{
    reportShift();
    // With three pages of 1000 the strip stays between -2000 and 0.
    const double x = std::clamp(stripX() + distance, pageSize.x * (1 - getPageCount()), 0.0);
    if (x == stripX())
        return;
    // The neighbour that is coming into view, whichever way the finger moves just now.
    const int step = x > -pageSize.x * _currentPage ? -1 : 1;
    const int target = std::clamp(_currentPage + step, 0, getPageCount() - 1);
    // The delegate is asked once per neighbour, and again only if the drag crosses to the other
    // side or a new one begins.
    if (target != _currentPage && std::exchange(prepearedPage, target) != target)
        scrollDelegate->preparePageToActive(target);
    setStripX(x);
    // Lets Update bring the strip back if the drag ends too short to turn the page.
    _sliding = true;
}

void Scroll::OnEndDrag(Vec2 pointer)
{
    _startDrag = false;
    prepearedPage.reset();
    if (Clock::time() - _lastMoveTime > restTime)
        pagesInertion[_currentPage] = {};

    const Vec2 travel = pointer - _startPosition;
    // On a canvas 1000 wide shown on 2000 pixels, a travel of 10 units is 20 pixels, just reaching
    // the threshold of 0.02 * 1000.
    const double travelInPixels = travel.length() * Screen::pixelSize().x / Screen::size().x;
    if (scrollDir == Direction::Horizontal && travel.x != 0 && travelInPixels >= swipeShare * Screen::size().x)
        turnPage(travel.x > 0 ? -1 : 1);
}

void Scroll::onWheel(Vec2 distance)
{
    if (verticalScroll) {
        pagesInertion[_currentPage] = {};
        scrollBy(distance.y);
    } else if (!_sliding && distance.y != 0) {
        turnPage(distance.y > 0 ? 1 : -1);
    }
}

double Scroll::scrollBy(double distance)
{
    const Vec2 position = visiblePage.anchoredPosition();
    // A page 1442 high in a viewport of 1000 scrolls from 0 to 442; one that fits stays at 0.
    const double y = std::clamp(position.y + distance, 0.0, std::max(0.0, pageSize.y - viewPort.height()));
    visiblePage.setAnchoredPosition({position.x, y});
    return y - position.y;
}

void Scroll::Update()
{
    if (_startDrag)
        return;
    coast();
    if (_sliding)
        slide();
}

void Scroll::coast()
{
    for (Inertia& fling : pagesInertion) {
        // The speed falls in a straight line: from 300 it loses 240 a second and ends after 1.25
        // seconds. The product turns negative once braking overshoots zero, which stops the fling.
        if (std::abs(fling.speed) > negligible && fling.speed * fling.startSpeed > 0) {
            scrollBy(fling.speed * Clock::deltaTime());
            fling.speed -= flingBraking * fling.startSpeed * Clock::deltaTime();
        }
    }
}

void Scroll::slide()
{
    const double remaining = -pageSize.x * _currentPage - stripX();
    const double step = slideSpeed * Clock::deltaTime();
    // At 60 frames a second a step is 25 units. Anything closer is settled at once, so the strip
    // cannot overshoot and swing back.
    if (std::abs(remaining) <= step + negligible) {
        comeToRest();
        return;
    }
    reportShift();
    setStripX(stripX() + std::copysign(step, remaining));
}

void Scroll::comeToRest()
{
    // Cleared before the delegate is called, so that a setPage made from setPageActive still
    // starts its slide.
    _sliding = false;
    std::ranges::fill(pagesInertion, Inertia());
    setStartPage(_currentPage, visiblePage);
    topPage.setAnchoredPosition({getPagePosition(_currentPage).x, 0});
    scrollDelegate->setPageActive(_currentPage);
}

void Scroll::reportShift() const
{
    // The strip's x is never positive, so its absolute value is the distance travelled. Resting on
    // page 1 with a width of 1000, a strip at -960 reports 40: positive towards the previous page,
    // negative towards the next.
    scrollDelegate->setPageShift(pageSize.x * oldCurrenPage - std::abs(stripX()));
}
