#include "duels/hub/PvpChellingeWin.h"

#include "app/base/Analytics.h"
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/favorites/AddFavoritePopup.h"
#include "duels/favorites/PvpUserListWin.h"
#include "duels/hub/CurrentChallengeCell.h"
#include "duels/matchmaking/AcceptChallengePopup.h"
#include "duels/matchmaking/CantFoundPlayer.h"
#include "duels/matchmaking/PlayerFinded.h"
#include "duels/matchmaking/PvpIdMatchingPopup.h"
#include "duels/result/PvpResult.h"
#include "duels/tutorial/DuelTutorial.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PvpChellingeWin);

namespace {

constexpr double rowPitch = 110;
// Below the top of their list, below the current rows, and beyond all rows.
constexpr double firstRowGap = 100;
constexpr double pastLabelGap = 160;
constexpr double pastListGap = 120;
constexpr double contentPadding = 250;

constexpr int longestPastList = 10;
constexpr double hoursToListFinished = 48;
constexpr double tutorialDelay = 0.1;
constexpr Vec2 pointerFromStatus{-130, 0};

// The sort is stable, so duels that compare equal keep the order in which the controller gave
// them.
std::vector<ChallengePtr> inListOrder(std::vector<ChallengePtr> duels)
{
    std::ranges::stable_sort(duels, [](const ChallengePtr& a, const ChallengePtr& b) { return a->CompareTo(*b) < 0; });
    return duels;
}

std::vector<ChallengePtr> currentDuels()
{
    std::vector<ChallengePtr> duels = PVPController::instance().getCurrentChallenges();
    // A rating battle that was left halfway has no board to return to.
    std::erase_if(duels, [](const ChallengePtr& match) { return match->isOfflinePvp; });
    return inListOrder(std::move(duels));
}

std::vector<ChallengePtr> recentlyFinishedDuels()
{
    // Sorted before the cut below, so the duels kept are the first in list order.
    std::vector<ChallengePtr> duels = inListOrder(PVPController::instance().getPastOnlineChallenges());
    std::erase_if(duels, [](const ChallengePtr& duel) {
        // Counted in UTC from the last change: a duel at exactly 48 hours is still listed, one
        // past that is not.
        return (Clock::utcNow() - duel->lastChangeTime).totalHours() > hoursToListFinished;
    });
    // The `min` keeps `resize` from padding a short list with empty pointers: 13 duels become 10,
    // but 4 stay 4.
    duels.resize(std::min<std::size_t>(duels.size(), longestPastList));
    return duels;
}

// The tutorial's step and its pointer share this test, so they agree on which duel is meant.
bool botAwaitsLearner(const ChallengePtr& duel)
{
    return Bot::isBot(*duel) && duel->isMyTurn();
}

/// Tells the learner when there is none.
bool checkConnection()
{
    if (ServerConnector::isInternetAvailable())
        return true;
    Quorvin::PopupManager::ShowNoInternetPopup();
    return false;
}

// An empty result without an error, an empty response and any other error each get their own
// message. The player is read only in the first branch, where both the error and the value have
// been checked.
void showSearchResult(const std::optional<UserInfo>& player, WWWError error)
{
    if (error == WWWError::None && player) {
        PlayerFinded::push()->setUserInfo(*player);
    } else if (error == WWWError::None) {
        CantFoundPlayer::push();
    } else if (error == WWWError::EmptyResponse) {
        Analytics::sendEvent("pvp_online_enemy_not_found");
        TextPopUp::push(localize("str_enemy_not_found"), localize("str_server_problem_title"));
    } else {
        TextPopUp::ShowConnectionProblem(error);
    }
}

} // namespace

void PvpChellingeWin::active()
{
    Window::active();
    PVPController::ShowNewResults();
    rebuildLists();
    ServerConnector::getDontReadedChatSenders(guard([this](const std::vector<int>& senders, WWWError error) {
        if (error == WWWError::None)
            showUnreadChats(senders);
    }));
    callAfter(tutorialDelay, [this] { showTutorial(); });
}

void PvpChellingeWin::rebuildLists()
{
    for (const Ref<CurrentChallengeCell>& cell : std::exchange(challengesListElems, {}))
        cell->node().destroy();

    const std::vector<ChallengePtr> current = currentDuels();
    const std::vector<ChallengePtr> past = recentlyFinishedDuels();
    // With 2 current duels this is -220. Their rows sit at -155 and -265, the label of the
    // finished ones at -220 - 160 = -380, and the first finished row at -220 - 120 - 55 - 100 =
    // -495.
    const double currentEnd = -rowPitch * double(current.size());
    addRows(current, 0);
    pastLabel.setAnchoredPosition({0, currentEnd - pastLabelGap});
    addRows(past, currentEnd - pastListGap);
    // Counts the rows of both blocks: 5 rows give 5.5 * 110 + 250 = 855.
    scroll.setContentHeight((double(challengesListElems.size()) + 0.5) * rowPitch + contentPadding);

    emptyState.setActive(challengesListElems.empty());
    currentLabel.setActive(!challengesListElems.empty());
    // Needs finished duels to be listed; when there are no rows at all, `emptyState` speaks for
    // both lists.
    noCurrentLabel.setActive(current.empty() && !past.empty());
    pastLabel.setActive(!past.empty());
}

void PvpChellingeWin::addRows(const std::vector<ChallengePtr>& duels, double offset)
{
    // Half a pitch leads from the edge of the block to the middle of its first row.
    double y = offset - rowPitch / 2 - firstRowGap;
    for (const ChallengePtr& duel : duels) {
        const auto cell = Templates::instantiate<CurrentChallengeCell>("Prefabs/pvp/challengeCell", scroll.content());
        cell->setChallenge(duel, guard(&PvpChellingeWin::rowClicked));
        cell->node().setAnchoredPosition({0, y});
        challengesListElems.push_back(cell);
        y -= rowPitch;
    }
}

// Counts rows, not senders: an opponent with two listed duels adds 2, and a sender without a
// listed duel adds nothing.
void PvpChellingeWin::showUnreadChats(const std::vector<int>& senders)
{
    int count = 0;
    for (const Ref<CurrentChallengeCell>& cell : challengesListElems) {
        if (std::ranges::find(senders, cell->challenge()->enemyId()) != senders.end()) {
            cell->showBadge();
            ++count;
        }
    }
    redCircleFavoritsImg.setActive(count > 0);
    redCircleFavoritsLabel.setNumber(count);
}

void PvpChellingeWin::showTutorial()
{
    using namespace DuelTutorial;
    Log::info("PvpChellingeWin showTutorial");
    // Whatever has covered the hub meanwhile activates it again when it closes.
    if (WinManager::instance().getCurrentWindow().get() != this)
        return;
    if (!hasBegun()) {
        Analytics::sendEvent("Challenge_first_tap");
        show(Step::Welcome, this);
    }
    if (isAt(Step::SendChallenge))
        show(Step::ChallengeSent, this);
    // The step waits for a bot duel on the learner's turn, because its pointer needs such a row to
    // aim at.
    if (isAt(Step::ChallengeSent) && std::ranges::any_of(currentDuels(), botAwaitsLearner))
        show(Step::OpenDuel, this);
}

Vec2 PvpChellingeWin::getBotChellengeBtnPosition() const
{
    // Current rows were added before finished ones, so a running duel with the bot is found first.
    for (const Ref<CurrentChallengeCell>& cell : challengesListElems) {
        if (botAwaitsLearner(cell->challenge()))
            return cell->statusPosition() + pointerFromStatus;
    }
    return {};
}

// Finished duels are sorted out first, whatever their turn says. A challenge that the opponent has
// yet to accept falls through to the last branch and opens the board like a running duel.
void PvpChellingeWin::rowClicked(const ChallengesInfo& duel)
{
    UiHooks::clickSound();
    if (!duel.isCurrent())
        ChallengesShowResultClick(duel.serverId);
    else if (duel.isWaiting() && duel.isMyTurn())
        ChallengesAcceptClick(duel.serverId);
    else
        ChallengesClick(duel.serverId);
}

void PvpChellingeWin::ChallengesClick(int challengeId)
{
    if (!checkConnection())
        return;
    TutorialController::CloseActiveTutorial();
    const ChallengePtr duel = PVPController::instance().getChallengeByServerId(challengeId);
    if (!duel)
        return rebuildLists();
    // The viewed mark is kept under `duel->id`, while `PvpWin::open` takes the server id; the two
    // must not be swapped.
    tryStoring([&] { challengeWorker().setChellengeViewed(duel->id, true); });
    PvpWin::open(challengeId);
}

void PvpChellingeWin::ChallengesAcceptClick(int challengeId)
{
    if (!PVPController::instance().getChallengeByServerId(challengeId))
        rebuildLists();
    else if (checkConnection())
        AcceptChallengePopup::push()->setChallengeId(challengeId);
}

// A result not yet viewed is shown first. Once it is viewed, a tap offers the opponent as a
// favourite, and does nothing if they already are one.
void PvpChellingeWin::ChallengesShowResultClick(int challengeId)
{
    const ChallengePtr duel = PVPController::instance().getChallengeByServerId(challengeId);
    if (!duel)
        rebuildLists();
    else if (!challengeWorker().isChellengeViewed(duel->id))
        PvpResult::present(duel->id);
    else if (!favoritesWorker().isAllreadyInFavorites(duel->enemyId()))
        AddFavoritePopup::push()->setUserInfo(duel->getEnemyUser());
}

void PvpChellingeWin::RandomClicked()
{
    UiHooks::clickSound();
    if (DuelTutorial::isAt(DuelTutorial::Step::FindOpponent)) {
        TutorialController::CloseActiveTutorial();
        // The bot takes the place of a search, so this step of the tutorial needs no connection.
        showSearchResult(Bot::getBot(), WWWError::None);
    } else if (checkConnection()) {
        const Ref<OldLoader> loader = OldLoader::showLoader();
        // Captures the loader but not the window, so the result is shown even if the hub has gone
        // by then.
        ServerConnector::FindMatchRandom([loader](const std::optional<UserInfo>& player, WWWError error) {
            OldLoader::hide(loader);
            showSearchResult(player, error);
        });
    }
}

void PvpChellingeWin::byIdBtnClicked()
{
    UiHooks::clickSound();
    PvpIdMatchingPopup::push();
}

void PvpChellingeWin::friendsBtnClicked()
{
    UiHooks::clickSound();
    // The list's own `active` does not build it the first time, so it has to be filled here.
    UIManager::Show<PvpUserListWin>(WindowType::WindowTypeUserList)->setFriendsList();
}

void PvpChellingeWin::RaitingClicked()
{
    UiHooks::clickSound();
    UIManager::Show(WindowType::WindowTypePvpRaiting);
}
