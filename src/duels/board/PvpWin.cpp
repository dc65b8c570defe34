/*
 * Shows one duel as players, turn marks and a board of cells, and offers chat and contact with the
 * opponent. open shows the window first and hands over the server id afterwards. From then on
 * active does the whole refresh: it fetches the duel from PVPController into challenge, and the
 * show methods read it from there without a null check of their own. The click handlers can run
 * without a duel and so check for themselves.
 */
#include "duels/board/PvpWin.h"

#include "duels/PVPController.h"
#include "duels/board/BoardLayout.h"
#include "duels/board/PvpMapElement.h"
#include "duels/bot/Bot.h"
#include "duels/chat/Chat.h"
#include "duels/chat/ChatMessageInfo.h"
#include "duels/favorites/AddFavoritePopup.h"
#include "duels/favorites/SendMessageOfferPopup.h"
#include "duels/socket/SoketController.h"
#include "duels/tutorial/DuelTutorial.h"
#include "engine/core/Log.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "storage/TryStoring.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"
#include "ui/WinManager.h"
#include "ui/popups/TwoBtnPopUp.h"

REGISTER_COMPONENT(PvpWin);

namespace {

/// The text keys of how a duel stands, and of what the learner can do about it.
struct Situation {
    const char* title;
    const char* advice;
};

// The order of the tests matters: whose turn it is counts only while the duel runs, and attack or
// defence only on the learner's turn. What is left at the end is a running duel in which the
// learner must defend.
Situation situationOf(const ChallengesInfo& duel)
{
    if (!duel.isCurrent())
        return {duel.isWin() ? "str_victory" : "str_defeat", "str_pvp_advice_over"};
    if (!duel.isMyTurn())
        return {"str_pvp_ememyTurn", "str_pvp_advice_wait"};
    if (duel.isAttack())
        return {"str_pvp_yourTurn", "str_pvp_advice_attack"};
    return {"str_pvp_yourDeffence", "str_pvp_advice_defend"};
}

// A mark that is neither won nor awaiting a defence becomes Wrong. That would include NotMade, so
// showTurns filters it out beforehand.
StepProgress::StepState segmentFor(TurnMark mark)
{
    using enum StepProgress::StepState;
    if (mark == TurnMark::Won)
        return Right;
    return mark == TurnMark::AwaitsDefence ? NotAnswered : Wrong;
}

} // namespace

Ref<PvpWin> PvpWin::open(int servId)
{
    const auto window = UIManager::Show<PvpWin>(WindowType::WindowTypePVPWin);
    window->SetChallengeNum(servId);
    return window;
}

void PvpWin::SetChallengeNum(int serverId)
{
    servId = serverId;
    // The segments must exist before active runs, because showTurns sets their states.
    challengeProgress->createSteps(ChallengesInfo::markedTurns);
    active();
}

void PvpWin::active()
{
    Window::active();
    // The window can become active before SetChallengeNum has given it a duel; 0 stands for that.
    if (servId == 0)
        return;
    // The listener holds a bare pointer to this window, so disactive has to remove it again.
    SoketController::instance().addChatListner(this, [this](const auto&...) { messageRecived(); });
    // Fetched at each refresh, so challenge follows the controller's list and turns empty when the
    // duel has left it. The window then keeps what it last painted.
    challenge = PVPController::instance().getChallengeByServerId(servId);
    if (!challenge) {
        Log::info("PVPWin active challenge is null servId = {0}", servId);
        return;
    }
    showPlayers();
    showTurns();
    showCells();
    // Comes after showCells, for getActiveMapElementPosition reads the nodes of cells that are
    // created there.
    showTutorial();
    // The bot reads no messages, and the server keeps no conversation with it.
    const bool canChat = challenge->enemyId() != UserInfo::BotServerId;
    chatButton.setActive(canChat);
    if (canChat)
        requestUnreadCount();
}

void PvpWin::disactive()
{
    Window::disactive();
    SoketController::instance().removeChatListner(this);
}

void PvpWin::showTutorial()
{
    using namespace DuelTutorial;
    if (isAt(Step::OpenDuel))
        show(Step::ExplainBoard, this);
    // Own turn together with an attack means that the defence is done and the learner may now
    // strike.
    if (isAt(Step::Defend) && challenge->isMyTurn() && challenge->isAttack())
        show(Step::Attack, this);
}

void PvpWin::showPlayers()
{
    players->showPlaying(*challenge);
    scorePlayer1Label.setNumber(challenge->scorePlayer());
    scorePlayer2Label.setNumber(challenge->scoreEnemy());
    const bool isFavorite = favoritesWorker().isAllreadyInFavorites(challenge->enemyId());
    addFavoriteImg.setSprite(WinManager::getSprite(isFavorite ? "starFilled" : "icon_favorites"));
    // The bot always stays a favourite.
    favoriteButton.setActive(!Bot::isBot(*challenge));
}

void PvpWin::showTurns()
{
    const Situation situation = situationOf(*challenge);
    titleLabel.setText(localize(situation.title));
    adviceLabel.setText(localize(situation.advice));
    for (int turn = 0; turn < ChallengesInfo::markedTurns; ++turn) {
        // A turn not yet made keeps the state its segment was created with.
        if (const TurnMark mark = challenge->isPlayerWinTurn(turn); mark != TurnMark::NotMade)
            challengeProgress->setStepState(turn, segmentFor(mark));
    }
    challengeProgress->setTexts(challenge->turn(), ChallengesInfo::markedTurns, "");
}

void PvpWin::showCells()
{
    // The tighter direction decides: an area with half the needed width and ample height gives
    // 0.5.
    const double zoom = BoardLayout::zoomToFit(board.size());
    for (int i = 0; i < ChallengesInfo::rows; ++i) {
        for (int j = 0; j < ChallengesInfo::columns; ++j) {
            Ref<PvpMapElement>& cell = mapElements[i][j];
            // The first refresh creates the cells and later ones only repaint them, so a cell
            // object stays at its indices for as long as the window lives.
            if (!cell) {
                cell = Templates::instantiate<PvpMapElement>("Prefabs/elements/pvpMapElement", board);
                cell->node().setName(formatText("cell{0}{1}", i, j));
            }
            // The cell takes its coordinates from the element itself, and
            // getActiveMapElementPosition looks cells up by them, so an element's i and j must
            // match its place in the array.
            cell->setState(*challenge, challenge->mapElements[i][j], zoom);
        }
    }
}

// Takes the first attacked cell in array order. Without a duel it falls back to the board itself,
// and without an attack to cell 1, 1. Once challenge is set, showCells must have run.
Vec2 PvpWin::getActiveMapElementPosition() const
{
    if (!challenge)
        return board.worldPosition();
    for (const auto& row : challenge->mapElements) {
        for (const MapElementInfo& cell : row) {
            if (cell.state == MapElemState::MapElemAttacked)
                return mapElements[cell.i][cell.j]->node().worldPosition();
        }
    }
    return mapElements[1][1]->node().worldPosition();
}

void PvpWin::requestUnreadCount()
{
    // Copied, because the answer comes later, when challenge may already be empty or replaced.
    const int enemy = challenge->enemyId();
    const auto received = [this, enemy](const std::vector<ChatMessageInfo>& messages, WWWError error) {
        // After a failed request the badge stays as it was.
        if (error != WWWError::None)
            return;
        // The learner's own messages may be unseen too, by the opponent. With two unseen messages
        // from the opponent and one from the learner, the badge reads 2.
        const auto unread = std::ranges::count_if(
            messages, [enemy](const ChatMessageInfo& message) { return !message.seen && message.sender_id == enemy; });
        chatRedCircle.setActive(unread > 0);
        chatRedCircleLabel.setNumber(unread);
    };
    ServerConnector::getChatMessage(enemy, 0, guard(received));
}

// Lights the badge without asking the server; the number catches up at the next active.
void PvpWin::messageRecived()
{
    // The count is as the server last told it; a badge that reads 0 would contradict itself.
    if (chatRedCircleLabel.text() == "0")
        chatRedCircleLabel.setText("");
    chatRedCircle.setActive(true);
}

void PvpWin::backClicked()
{
    UiHooks::clickSound();
    // Leaving on one's own turn needs a confirmation, and quitting that way makes no contact
    // offer.
    if (challenge && challenge->isMyTurn()) {
        TwoBtnPopUp::push(localize("str_you_have_turn_title"), localize("str_you_have_turn"), localize("str_stay"),
                          localize("str_quit"), {}, guard([this] { close(); }));
        return;
    }
    close();
    offerContact();
}

// Shows at most one popup per leaving. For an opponent who is not a favourite, the first leaving
// of a duel offers a message, the second offers to add them, and later ones offer nothing. The
// stored marks belong to the duel, so a new duel with the same opponent starts over.
void PvpWin::offerContact() const
{
    if (!challenge || favoritesWorker().isAllreadyInFavorites(challenge->enemyId()))
        return;
    // An offer whose mark cannot be stored is not made, or it would come at each leaving.
    if (!challengeWorker().isSendMessageShowedFor(challenge->id)) {
        if (!tryStoring([&] { challengeWorker().setSendMessageShowedFor(challenge->id); }))
            return;
        const Ref<SendMessageOfferPopup> offer = SendMessageOfferPopup::push();
        offer->setUserInfo(challenge->getEnemyUser());
        offer->setChallengeId(servId);
    } else if (!challengeWorker().isAddFavoritShowedFor(challenge->id) &&
               tryStoring([&] { challengeWorker().setAddFavoritShowedFor(challenge->id); })) {
        AddFavoritePopup::push()->setUserInfo(challenge->getEnemyUser());
    }
}

void PvpWin::chatClicked()
{
    if (!challenge || challenge->enemyId() == UserInfo::BotServerId)
        return;
    chatRedCircle.setActive(false);
    UIManager::Show<Chat>(WindowType::WindowTypeChat)->setEnemy(challenge->enemyId(), challenge->enemyName(), servId);
}

void PvpWin::addToFavoriteBtnClicked()
{
    UiHooks::clickSound();
    // Looks the duel up anew instead of using challenge, so nothing opens for a duel that has left
    // the list since the last refresh.
    if (const ChallengePtr duel = PVPController::instance().getChallengeByServerId(servId); duel && !Bot::isBot(*duel))
        AddFavoritePopup::push()->setUserInfo(duel->getEnemyUser());
}
