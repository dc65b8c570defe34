#pragma once

#include "engine/ui/Controls.h"
#include "home/map/IScrollDelegate.h"

#include <optional>

/// The pager under both maps: a strip of equally wide pages that is swiped sideways, while the visible page scrolls up
/// and down. It only moves nodes; its delegate decides what they show.
class Scroll : public Component {
public:
    /// The delegate holds the pager in its template, and so outlives it.
    void setDelegate(IScrollDelegate* delegate) { scrollDelegate = delegate; }
    /// A page no higher than the viewport does not scroll.
    void setPageSize(Vec2 size);
    /// Set the page size first.
    void AddPage(double yShift);
    int getPageCount() const { return int(pagePositions.size()); }
    Vec2 getPagePosition(int page) const { return pagePositions.at(page); }
    /// The page it is at, or heading to.
    int currentPage() const { return _currentPage; }

    /// `rect` follows the current page from now on, and does not scroll with it.
    void AddTopPage(const Node& rect, int page);
    void setPagePos(int page, const Node& rect) const;
    /// Makes `rect` the visible page, at that place in the strip.
    void setNewCurrentPage(int page, const Node& rect);
    /// Does not tell the delegate.
    void setStartPage(int page, const Node& rect);
    /// Slides there.
    void setPage(int page);
    void setPageImidiatly(int page);
    /// Slides to the next page (1) or the previous (-1), if there is one.
    void turnPage(int step);

private:
    enum class Direction { Undecided, Vertical, Horizontal };

    /// A fling, in units a second.
    struct Inertia {
        double startSpeed = 0;
        double speed = 0;
    };

    void Awake() override;
    void Update() override;
    void OnBeginDrag(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void OnEndDrag(Vec2 pointer);
    void onWheel(Vec2 distance);

    void dragSideways(double distance);
    /// Yields how far the page could go.
    double scrollBy(double distance);
    void coast();
    void slide();
    void comeToRest();
    double stripX() const { return content.anchoredPosition().x; }
    void setStripX(double x) const { content.setAnchoredPosition({x, 0}); }
    void reportShift() const;

    DragHandle viewPort{this, "viewPort"};
    Node content{this, "content"};
    Node visiblePage;
    Node topPage;
    std::vector<Vec2> pagePositions;
    std::vector<Inertia> pagesInertion;
    IScrollDelegate* scrollDelegate = nullptr;
    int _currentPage = 0;
    /// The page that the strip last rested on.
    int oldCurrenPage = 0;
    Direction scrollDir = Direction::Undecided;
    std::optional<int> prepearedPage;
    Vec2 pageSize;
    bool verticalScroll = node().get("verticalScroll").toBool();
    bool _sliding = false;
    bool _startDrag = false;
    Vec2 _startPosition;
    Vec2 _lastPosition;
    double _lastMoveTime = 0;
};
