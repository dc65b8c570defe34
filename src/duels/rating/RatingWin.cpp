/*
 * Runs the course leaderboard and its animation. Picking a course asks the server for a list;
 * fillUI sorts it, clears the old rows, sets the headings and queues the new rows, and Update then
 * lets them fly in one at a time. After a won battle updatePositions sends the other rows away and
 * sets loading, during which Update streams made-up rows past the learner's. The reply ends that
 * stream in stopLoading, which goes through fillUI again with the same row kept, so the learner's
 * row is seen to climb.
 */
#include "duels/rating/RatingWin.h"

#include "duels/PVPController.h"

#include "app/base/Analytics.h"
#include "app/base/AppConfig.h"
#include "app/base/Session.h"
#include "app/base/Utils.h"
#include "duels/rating/RaitingElement.h"
#include "duels/rating/RatingLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "learning/series/QuestionSireesManager.h"
#include "learning/tutorial/TutorialController.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/BehindLoader.h"
#include "ui/popups/TextPopUp.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(RatingWin);

namespace {

constexpr int coursesInView = 6;
constexpr double courseButtonGap = 10;
constexpr Color courseTextGrey = Color::rgb(163, 163, 163);
constexpr int podiumPlaces = 3;

constexpr double quickPace = 0.1;
constexpr double battlePace = 1;
/// Rows enter this far above the list.
constexpr double entryY = 100;
/// A new row starts whenever the last has flown this far.
constexpr double rowSpacing = 109;
constexpr double slideDistance = 1000;

// Seconds.
constexpr double animTime = AnimationController::animTime;
constexpr double shortestLoading = 0.6;
constexpr double headingFadeIn = 0.15;
constexpr double topHeadingDelay = 1.05;
constexpr double nearHeadingDelay = 0.9;

UserInfo madeUpRival(int ownPlace)
{
    const auto between = [](int min, int max) { return Random::range(min, max + 1); };
    UserInfo rival;
    rival.playerName = Utils::GetRandomString(between(6, 11));
    rival.OreolId = between(0, 5);
    rival.userAvatar = between(0, 1) == 0 ? "m" : "f";
    rival.userAvatar += QString::number(between(1, 6));
    // A made-up rival stands above the learner, but no higher than 1: place 20 with a draw of 5
    // gives 15, place 4 with a draw of 8 gives 1.
    rival.raitingOfflinePos = std::max(1, std::max(1, ownPlace) - between(2, 8));
    rival.pvpRightAnswersCount = between(1, 9);
    rival.raitingPvpType = GameType(between(0, 2));
    return rival;
}

} // namespace

void RatingWin::Start()
{
    Window::Start();
    nearYouRatingLabel.setText(localize("str_near_you_rating"));
    createCourseButtons();
    fillForChapter(sw().getRatingCourseNumber());
    // Comes after fillForChapter, which for a course past the sixth already stores the flag read
    // here.
    imgScrollViewBadge.setActive(!sw().ScrollViewBadgeTap() && std::ssize(btns) > coursesInView);
}

void RatingWin::createCourseButtons()
{
    const double width = btnAnchor.width() / (coursesInView + 1);
    const auto centreOf = [&](int k) {
        // Centres the first six buttons in the view. With a view 700 wide a button is 100 and the
        // step 110, so button 0 lies at 75 and button 5 at 625.
        return btnAnchor.width() / 2 + (k - (coursesInView - 1) / 2.0) * (width + courseButtonGap);
    };
    const int courseCount = Quorvin::AppConfig::CourseCount();
    for (int k = 0; k < courseCount; ++k) {
        const Button& button =
            btns.emplace_back(Templates::instantiate("Prefabs/elements/chapterBtn", btnAnchor.content()));
        button.setName(formatText("course{0}", k + 1));
        button.setWidth(width);
        button.setAnchoredPosition({centreOf(k), 0});
        Label(button.find("Text")).setText(localize("str_course_format", k + 1));
        button.onClick(this, [this, k] { fillForChapter(k + 1); });
    }
    // Leaves the same margin after the last button as before the first: in a view 700 wide, 8
    // courses give 845 + 75 = 920.
    btnAnchor.set("contentWidth", centreOf(courseCount - 1) + centreOf(0));
}

void RatingWin::fillForChapter(int ch)
{
    // A course past the sixth lies outside the first view, so choosing it retires the scroll hint.
    if (ch > coursesInView) {
        tryStoring([] { sw().setScrollViewBadgeTap(true); });
        imgScrollViewBadge.setActive(false);
    }
    speedCoeff = quickPace;
    // Asking for the same course again keeps the scroll position.
    if (std::exchange(currentChapter, ch) != ch)
        scroll.setScrollOffset(0);
    const bool ownCourse = ch == sw().getRatingCourseNumber();
    title.setText(localize(ownCourse ? "str_offline_raiting" : "str_best_students").toUpper());
    randomEnemysLabel.setText(localize(ownCourse ? "str_random_enemys_raiting" : "str_top_students_of_course"));
    for (int course = 0; const Button& button : btns) {
        const bool shown = ++course == ch;
        button.setColor(shown ? WinManager::blueColor : Color::white());
        Label(button.find("Text")).setColor(shown ? Color::white() : courseTextGrey);
    }
    ServerConnector::GetOfflinePvpRaiting(
        ch, behindLoader(guard([this](const std::vector<UserInfo>& users, WWWError error) {
            if (error == WWWError::None)
                fillUI(users);
            else
                TextPopUp::ShowConnectionProblem(error);
        })));
}

void RatingWin::fillUI(std::vector<UserInfo> users)
{
    if (!TutorialController::isComplited(TutorialSiries::OffLinePVP)) {
        TutorialController::ShowTutorialState(TutorialSiries::OffLinePVP, 1, this);
        Analytics::sendEvent("raiting_first_tap");
    }
    std::ranges::stable_sort(users,
                             [](const UserInfo& a, const UserInfo& b) { return a.RaiteOfflinePosCompareTo(b) < 0; });
    const auto ownEntry = std::ranges::find(users, sw().getServerId(), &UserInfo::serverId);
    const auto player = ownEntry == users.end() ? std::nullopt : std::optional(*ownEntry);
    // Has to run before placeRows, which reads an empty raitingElements as the sign that the kept
    // row is not yet settled.
    removeRows(player.has_value());
    showHeadings(users, player);
    placeRows(users, player);
}

void RatingWin::removeRows(bool keepOwn)
{
    if (!keepOwn)
        plaerElem = {};
    for (const Ref<RaitingElement>& row : std::exchange(raitingElements, {})) {
        if (row != plaerElem)
            row->destroy();
    }
    newRaitingElements.clear();
    // Without this the first new row would enter above a row of the old list, not at entryY.
    lastRe = {};
    loadingTimer = 0;
}

void RatingWin::showHeadings(const std::vector<UserInfo>& users, const std::optional<UserInfo>& player)
{
    const bool competes = player && currentChapter == sw().getRatingCourseNumber();
    const bool leads = competes && player->raitingOfflinePos == 1;
    if (users.empty()) {
        randomEnemysLabel.setText(localize("str_raiting_there_is_nobody_hear", currentChapter));
    } else if (competes) {
        const bool startsAtTop = users.front().raitingOfflinePos == 1;
        randomEnemysLabel.setText(localize(startsAtTop ? "str_top_students_of_course" : "str_random_enemys_raiting"));
    }
    nearYouRatingLabel.setText(localize(leads ? "str_you_are_first" : "str_near_you_rating"));
    changeCourseHolder.setActive(leads && currentChapter < Quorvin::AppConfig::CourseCount());
    emptyPicture.setActive(users.empty());
}

void RatingWin::placeRows(const std::vector<UserInfo>& users, const std::optional<UserInfo>& player)
{
    std::vector<int> places;
    std::ranges::transform(users, std::back_inserter(places), &UserInfo::raitingOfflinePos);
    const RatingLayout layout(places, player ? std::optional(player->raitingOfflinePos) : std::nullopt);

    // A learner in the first three places gets no top heading, nor does one whose near rows begin
    // the list.
    randomEnemys.setActive(!player || (player->raitingOfflinePos > podiumPlaces && layout.rowsAboveHeader > 0));
    yourRating.setActive(player.has_value());
    yourRating.setAnchoredPosition({0, layout.headerY.value_or(0)});
    scroll.setContentHeight(layout.height);
    for (std::size_t i = 0; i < users.size(); ++i) {
        const ElementInfo entry{users[i], player, layout.rowY[i]};
        // The kept row skips the queue and flies from its present height to the new one, which is
        // the climb after a win. Without a kept row the learner's entry queues like the others.
        if (plaerElem && raitingElements.empty() && users[i] == player) {
            plaerElem->node().setAnchoredPosition({0, plaerElem->node().anchoredPosition().y});
            settleRow(plaerElem, entry);
        } else {
            newRaitingElements.push_back(entry);
        }
    }
}

void RatingWin::settleRow(const Ref<RaitingElement>& row, const ElementInfo& entry)
{
    raitingElements.push_back(row);
    // bind_front holds its own copy of the record, so the callback outlives the queue entry that
    // Update pops.
    row->setUserInfo(entry.userInfo, entry.playerInfo, std::bind_front(ChallengeWhisUser, entry.userInfo));
    row->node().setName(formatText("player{0}", entry.userInfo.serverId));
    row->moveTo(0, entry.posY, speedCoeff);
    if (row->isOwn())
        plaerElem = row;
}

void RatingWin::Update()
{
    Window::Update();
    if (!loading && newRaitingElements.empty())
        return;
    // The time a row needs for 109 units: on a canvas 1000 wide about 0.065 s at battlePace, a
    // tenth of that at quickPace. One row at most starts per frame.
    const double interval = speedCoeff * RaitingElement::animSpeed() * rowSpacing;
    loadingTimer += Clock::deltaTime();
    if (loadingTimer < interval)
        return;
    loadingTimer -= interval;

    const Ref<RaitingElement> row = takeRow();
    // Measured from where the last row is now, so that a late frame opens no gap between the two.
    row->node().setAnchoredPosition(
        {0, lastRe ? lastRe->node().anchoredPosition().y + RatingLayout::rowPitch : entryY});
    if (loading) {
        streamPlaceholder(row);
    } else {
        settleRow(row, newRaitingElements.back());
        newRaitingElements.pop_back();
    }
    lastRe = row;
}

Ref<RaitingElement> RatingWin::takeRow()
{
    Ref<RaitingElement> row;
    if (animatedElementsStored.empty()) {
        row = RaitingElement::create(scroll.content());
        // New rows go to the front of the order, which leaves the learner's row last, where
        // updatePositions put it.
        row->node().setAsFirstSibling();
    } else {
        row = animatedElementsStored.back();
        animatedElementsStored.pop_back();
    }
    return row;
}

void RatingWin::streamPlaceholder(const Ref<RaitingElement>& row)
{
    UserInfo player;
    player.raitingOfflinePos = playerPos;
    // Of player, setUserInfo reads the place alone. The empty lambda still counts as an action, so
    // a made-up row above the learner has its button interactable like a real rival's.
    row->setUserInfo(madeUpRival(playerPos), player, [] {});
    sendAway(row);
}

void RatingWin::sendAway(const Ref<RaitingElement>& row)
{
    const double belowView = entryY - WinManager::convasSize().y - scroll.scrollOffset();
    row->node().setTakesInput(false);
    // A row already below the view keeps its height rather than flying up: with the target at
    // -1800, one at -2000 stays there. On arrival it is stored for reuse while loading lasts, and
    // destroyed otherwise.
    row->moveTo(0, std::min(belowView, row->node().anchoredPosition().y), speedCoeff, guard([this, row] {
                    if (loading)
                        animatedElementsStored.push_back(row);
                    else
                        row->destroy();
                }));
}

void RatingWin::updatePositions()
{
    if (loading)
        return;
    speedCoeff = battlePace;
    if (!plaerElem) {
        getAndFillPositions();
        return;
    }
    // Read before loading starts, since the places of the made-up rivals are drawn from it.
    playerPos = plaerElem->user().raitingOfflinePos;
    Log::info("RatingWin::UpdatePositions playerPos = {0}", playerPos);
    const Ref<OldLoader> loader = OldLoader::showLoader();
    loader->setInvisible();
    loading = true;
    loadingTimer = 0;
    loadingStartTime = Session::instance().gameTime;

    for (const Label& heading : {randomEnemysLabel, nearYouRatingLabel})
        animate<AlphaAnimation>(this, heading, animTime, 1, 0);
    plaerElem->setActive(true);
    plaerElem->node().setAsLastSibling();
    for (const Ref<RaitingElement>& row : std::exchange(raitingElements, {plaerElem})) {
        if (row != plaerElem)
            sendAway(row);
    }
    // Last, since an offline device answers at once.
    ServerConnector::GetOfflinePvpRaiting(currentChapter,
                                          guard(std::bind_front(&RatingWin::positionsArrived, this, loader)));
}

void RatingWin::positionsArrived(const Ref<OldLoader>& loader, const std::vector<UserInfo>& users, WWWError error)
{
    if (error != WWWError::None) {
        // An empty list clears the rows and the loading state before the window closes.
        stopLoading(loader, {});
        close();
        TextPopUp::ShowConnectionProblem(error);
        return;
    }
    const double elapsed = Session::instance().gameTime - loadingStartTime;
    // Placeholders stream for at least 0.6 s: a reply after 0.2 s waits another 0.4, one after a
    // full second gets a delay of 0.
    callAfter(std::max(0.0, shortestLoading - elapsed), [this, loader, users] { stopLoading(loader, users); });
}

void RatingWin::stopLoading(const Ref<OldLoader>& loader, const std::vector<UserInfo>& users)
{
    for (const Ref<RaitingElement>& row : std::exchange(animatedElementsStored, {}))
        row->destroy();
    OldLoader::hide(loader);
    fillUI(users);
    // Set after the queue is filled: from here Update takes real rows, and placeholders still in
    // flight are destroyed when they land.
    loading = false;
    if (plaerElem)
        plaerElem->setActive(false);
    animate<AlphaAnimation>(this, randomEnemysLabel, headingFadeIn, 0, 1)->setTimeOut(topHeadingDelay);
    animate<AlphaAnimation>(this, nearYouRatingLabel, headingFadeIn, 0, 1)->setTimeOut(nearHeadingDelay);
}

void RatingWin::updatePlayerData()
{
    if (!plaerElem)
        return;
    const Ref<RaitingElement> row = plaerElem;
    const Vec2 place = row->node().anchoredPosition();
    const Vec2 slide{slideDistance, 0};
    // The row leaves to the right, takes the new record while out of place, and then enters from
    // the left; the second tween waits out the first.
    animate<PosAnimation>(row.get(), row->node(), animTime, place, place + slide)->setEndDel([row] {
        row->setNewPvpValuesFromSave();
    });
    animate<PosAnimation>(row.get(), row->node(), animTime, place - slide, place)->setTimeOut(animTime);
}

void RatingWin::ChallengeWhisUser(const UserInfo& ui)
{
    UiHooks::clickSound();
    PVPController::instance().CreateOfflinePvp(ui);
}

void RatingWin::changeCourseClicked()
{
    UiHooks::clickSound();
    QuestionSireesManager::create()->StartChangeCourseSession(currentChapter + 1);
}
