/*
 * Pictures of the duels: the hub, the board, results, ratings, chat and favourites. Most setups
 * enter the hub first and then prepare their data, either as bot duels played through the real
 * rules, as duels put straight into the controller, or as other players registered on the server.
 * Registering and writing as someone else borrow the learner's own profile for a moment, so the
 * helpers put the old values back before the picture goes on. Windows are opened after their data
 * is ready, or made active again when they were open before.
 */
#include "gallery/Gallery.h"

#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/chat/Chat.h"
#include "duels/favorites/AddFavoritePopup.h"
#include "duels/favorites/PvpUserListWin.h"
#include "duels/favorites/SendMessageOfferPopup.h"
#include "duels/favorites/SetPlayerNamePopup.h"
#include "duels/matchmaking/AcceptChallengePopup.h"
#include "duels/matchmaking/CantFoundPlayer.h"
#include "duels/matchmaking/ServerMessagePopup.h"
#include "duels/rating/ChangeRaitingType.h"
#include "duels/result/DuelStat.h"
#include "duels/result/PvpResult.h"
#include "duels/rules/DuelRules.h"
#include "engine/core/Clock.h"
#include "server/game/ServerConnector.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

namespace {

// The number of exams also sets the halo and the level: 4 exams give OreolId 4 and level 6.
UserInfo player(int serverId, const QString& avatar, const QString& name, int learned, int exams)
{
    UserInfo user;
    user.serverId = serverId;
    user.userAvatar = avatar;
    user.playerName = name;
    user.OreolId = exams;
    user.learned_words = learned;
    user.level = exams + 2;
    user.examCount = exams;
    return user;
}

const UserInfo marina = player(77, "avatar_fox", "Марина", 412, 4);

/// Lets the app act for a moment as another user of the same server.
void actAs(AppDriver& app, int serverId, const std::function<void()>& action)
{
    // The id must be put back after the second of running, not before it, so that the action and
    // what follows from it happen under the other id. Later calls of the picture then act as the
    // learner again.
    const int own = sw().getServerId();
    sw().setServerUserId(serverId);
    action();
    app.runFor(1);
    sw().setServerUserId(own);
}

/// Registers another player on the server, with a rating record; yields the id.
int addPlayer(AppDriver& app, const QString& name, const QString& avatar, int halo, int rightAnswers)
{
    // `createUser` is handed no name or avatar here, so the new player's details are placed in the
    // learner's own profile for the call. The four old values are saved first and restored at the
    // end.
    const QString ownName = sw().getPlayerName();
    const QString ownAvatar = sw().getPlayerAvatar();
    const int ownHalo = sw().getOreolId();
    const int ownRecord = sw().getPvpRightAnswersCoint();
    sw().setPlayerName(name);
    sw().setPlayerAvatar(avatar);
    sw().setOreolId(halo);
    sw().setPvpRightAnswersCoint(rightAnswers);
    // 0 stands for "no answer yet". The callback writes into this local variable, so the function
    // must not go on before the id has arrived.
    int id = 0;
    ServerConnector::createUser([&id](int made, WWWError) { id = made; });
    app.runUntil([&id] { return id != 0; });
    // The record is sent in a separate call under the new id, while the borrowed values are still
    // in place.
    actAs(app, id, [] { ServerConnector::updateUserOfflinePvp(); });
    sw().setPlayerName(ownName);
    sw().setPlayerAvatar(ownAvatar);
    sw().setOreolId(ownHalo);
    sw().setPvpRightAnswersCoint(ownRecord);
    return id;
}

void addPlayers(AppDriver& app)
{
    // Halos and records differ from player to player, so the rows of a rating can be told apart;
    // one long name tests the width.
    addPlayer(app, "Марина", "avatar_fox", 3, 9);
    addPlayer(app, "João Pedro", "avatar_panda", 1, 7);
    addPlayer(app, "Sofía", "avatar_lion", 5, 10);
    addPlayer(app, "Константин Паустовский", "avatar_bear", 0, 4);
}

/// In the duel hub, as a learner with a name and an avatar.
void enterHub(AppDriver& app)
{
    app.startInDuelHub();
    app.runFor(2);
}

// Takes the last challenge of the list to be the one just created, so nothing else may add a
// challenge in between.
ChallengePtr startBotDuel(AppDriver& app)
{
    PVPController::instance().CreateChallenge(*Bot::getBot(), false);
    app.runFor(1);
    return PVPController::instance().getAllChallenges().back();
}

/// Answers for the words of a cell's course; the first `right` of them right.
std::vector<QuestionAnswer> answers(int count, int right)
{
    std::vector<QuestionAnswer> made;
    for (const QuestionHistory& word : ww().getWorstRandQuestionsForCourse(1, count)) {
        // The number of answers made so far serves as the index: with a count of 4 and 2 right,
        // the first two words get their own id as the answer and the other two get "-".
        const bool isRight = std::ssize(made) < right;
        made.emplace_back(word.QuestionId, isRight ? word.QuestionId : QString("-"), false, 4200, 0);
    }
    return made;
}

/// Plays moves for whichever side is to move, on the first cell where a move can be started.
void playMoves(ChallengesInfo& duel, int moves)
{
    // Stops early when the duel is no longer current, so `moves` is an upper limit.
    for (int move = 0; move < moves && duel.isCurrent(); ++move) {
        bool played = false;
        for (int i = 0; i < ChallengesInfo::rows && !played; ++i) {
            for (int j = 0; j < ChallengesInfo::columns && !played; ++j) {
                const DuelMove next = DuelRules::moveOn(duel, i, j);
                // A cell that asks no questions offers no move, and tower attacks are passed over;
                // the search goes on with the next cell.
                if (next.questionCount == 0 || next.kind == DuelMove::Kind::TowerAttack)
                    continue;
                // Moves 0 and 3 get two right answers and moves 1, 2 and 4 get four, so both good
                // and poor results appear on the board.
                std::vector<QuestionAnswer> made = answers(next.questionCount, move % 3 == 0 ? 2 : 4);
                // A move that brings its own questions keeps their answers, except for the last,
                // which is made wrong.
                if (!next.questions.empty()) {
                    made = next.questions;
                    made.back().answer = "-";
                }
                // Changes the duel in place, so the next round searches the board afresh for the
                // side that is then to move.
                PVPController::instance().setMapElementAnswered(duel, i, j, made);
                played = true;
            }
        }
        // No cell offered a move, and another round would search the same board in vain.
        if (!played)
            return;
    }
}

/// A bot duel after a few moves, learner to attack.
ChallengePtr runningBotDuel(AppDriver& app)
{
    const ChallengePtr duel = startBotDuel(app);
    // The state is set before the first move because the rules look for moves of the side whose
    // turn it is.
    duel->stateType = StateType::TurnPlayer1Atack;
    playMoves(*duel, 5);
    Bot::Instance()->saveChallenges();
    return duel;
}

// Plays with a limit of 40 moves instead of 5; the loop in `playMoves` ends sooner once the duel
// is over or no move is left.
ChallengePtr finishedBotDuel(AppDriver& app)
{
    const ChallengePtr duel = startBotDuel(app);
    duel->stateType = StateType::TurnPlayer1Atack;
    playMoves(*duel, 40);
    Bot::Instance()->saveChallenges();
    return duel;
}

} // namespace

PICTURE(DuelHubEmpty)
{
    enterHub(app);
}

/// A duel with a player of the server, as a fetch of the list brings it.
void addServerDuel(const UserInfo& opponent, StateType state, bool learnerIsSecond, int hoursAgo)
{
    // Counts on through the whole run, starting with 5001, so duels made here do not share a
    // server id.
    static int lastServerId = 5000;
    ChallengesInfo duel = PVPController::initAndGetNewChallenge(opponent, learnerIsSecond);
    duel.serverId = ++lastServerId;
    duel.stateType = state;
    // A challenge that still waits to be accepted keeps the score it was created with; the others
    // get 45 to 20.
    if (state != StateType::TurnAcceptWait) {
        duel.scorePlayer1 = 45;
        duel.scorePlayer2 = 20;
    }
    duel.lastChangeTime = Clock::utcNow().addHours(-hoursAgo);
    PVPController::instance().AddChallenge(duel);
    challengeWorker().setChellengeViewed(duel.id, true);
}

PICTURE(DuelHub)
{
    // Mixes a running bot duel, one challenge with the learner as second player and one as first,
    // a duel that is won and a finished bot duel, with different ages for the server ones.
    enterHub(app);
    runningBotDuel(app);
    addServerDuel(player(78, "avatar_panda", "João Pedro", 96, 1), StateType::TurnAcceptWait, true, 1);
    addServerDuel(marina, StateType::TurnAcceptWait, false, 2);
    addServerDuel(player(79, "avatar_lion", "Константин Паустовский", 803, 5), StateType::TurnPlayer1Win, false, 3);
    challengeWorker().setChellengeViewed(finishedBotDuel(app)->id, true);
    // The hub was already open when the duels were added, so the current window is made active
    // again once they are in place.
    WinManager::instance().ActiveCurrent();
}

PICTURE(DuelHubDuelGone)
{
    enterHub(app);
    addServerDuel(marina, StateType::TurnAcceptWait, true, 1);
    WinManager::instance().ActiveCurrent();
    // The challenge was withdrawn before the learner accepted it.
    PVPController::instance().showDuelIsGone(PVPController::instance().getAllChallenges().back()->serverId);
}

PICTURE(DuelBoard)
{
    enterHub(app);
    // The board is opened by the server id, while the result pop-up takes the duel's own id; the
    // two must not be mixed up.
    PvpWin::open(runningBotDuel(app)->serverId);
}

PICTURE(DuelBoardNew)
{
    enterHub(app);
    const ChallengePtr duel = startBotDuel(app);
    // The learner is put on the attack but no move is played, so the board is shown as created.
    duel->stateType = StateType::TurnPlayer1Atack;
    PvpWin::open(duel->serverId);
}

PICTURE(DuelStatistics)
{
    enterHub(app);
    const ChallengePtr duel = runningBotDuel(app);
    // Statistics compare both sides, so the first cell that both have answered is opened, and the
    // search ends there.
    for (const auto& row : duel->mapElements) {
        for (const MapElementInfo& cell : row) {
            if (!cell.answersPlayer1.empty() && !cell.answersPlayer2.empty()) {
                UIManager::Show<DuelStat>(WindowType::WindowTypeDuelStat)
                    ->SetChallengeInfo(duel->serverId, cell.i, cell.j);
                return;
            }
        }
    }
}

PICTURE(DuelResult)
{
    enterHub(app);
    const ChallengePtr duel = finishedBotDuel(app);
    PvpResult::push()->setChallenge(duel->id, false);
}

PICTURE(DuelResultWon)
{
    enterHub(app);
    const ChallengePtr duel = finishedBotDuel(app);
    // The outcome of the played moves does not matter here: state, scores and times are
    // overwritten with a clear win of 45 to 10. This happens before the pop-up gets the duel's id.
    duel->stateType = StateType::TurnPlayer1Win;
    duel->scorePlayer1 = 45;
    duel->scorePlayer2 = 10;
    duel->answerTimePlayer1 = 72'400;
    duel->answerTimePlayer2 = 101'900;
    duel->player1Raiting = 8;
    sw().setOnlineRaitingPos(3);
    PvpResult::push()->setChallenge(duel->id, false);
}

PICTURE(DuelPlayerFound)
{
    enterHub(app);
    // There has to be another player on the server before the random search is started.
    addPlayer(app, "Марина", "avatar_fox", 3, 9);
    app.tap("randomButton");
    app.waitFor("PlayerFound");
}

PICTURE(DuelNoPlayerFound)
{
    enterHub(app);
    CantFoundPlayer::push();
}

PICTURE(DuelById)
{
    enterHub(app);
    app.tap("byIdButton");
}

PICTURE(DuelChallenged)
{
    enterHub(app);
    // The second argument is true here, unlike in `startBotDuel`, and the new challenge is then
    // handed to the pop-up that asks for acceptance.
    PVPController::instance().CreateChallenge(*Bot::getBot(), true);
    app.runFor(1);
    AcceptChallengePopup::push()->setChallengeId(PVPController::instance().getAllChallenges().back()->serverId);
}

PICTURE(DuelRating)
{
    enterHub(app);
    // The players are registered before the window opens, so that it has them to show.
    addPlayers(app);
    UIManager::Show(WindowType::WindowTypeRaiting);
    app.runFor(2);
}

/// The learner far down the course, under its three best and among their neighbours.
PICTURE(DuelRatingAmongNeighbours)
{
    enterHub(app);
    const std::array names{"Марина", "João Pedro", "Sofía",  "Константин Паустовский",
                           "Ana",    "Илья",       "Lucía",  "Pedro",
                           "Ольга",  "Tiago",      "Карина", "Mateo"};
    for (int n = 0; const char* name : names) {
        const std::array avatars{"avatar_fox", "avatar_panda", "avatar_lion", "avatar_bear"};
        // Avatars repeat after 4 names, halos after 6 and records after 7. "Илья", with n = 5,
        // gets avatar_panda, halo 5 and record 5.
        addPlayer(app, name, avatars[n % avatars.size()], n % 6, 10 - n % 7);
        ++n;
    }
    // A change of course puts the learner at its foot.
    for (const int course : {2, 1}) {
        // Goes to course 2 and back to 1, and sends each change to the server with a second to
        // take effect.
        sw().setRatingCourseNumber(course);
        ServerConnector::updateUser({});
        app.runFor(1);
    }
    UIManager::Show(WindowType::WindowTypeRaiting);
    app.runFor(2);
}

PICTURE(DuelLeaderboard)
{
    enterHub(app);
    addPlayers(app);
    UIManager::Show(WindowType::WindowTypePvpRaiting);
    app.runFor(2);
}

PICTURE(DuelChat)
{
    enterHub(app);
    UserInfo partner = marina;
    // The partner looks like `marina` but needs the id that the server gave to the new player, or
    // the message would come from someone else.
    partner.serverId = addPlayer(app, marina.playerName, marina.userAvatar, marina.OreolId, 9);
    favoritesWorker().addFavorites(partner);
    // Read before `actAs`, because inside the action the current id is already the partner's.
    const int own = sw().getServerId();
    actAs(app, partner.serverId,
          [own] { ServerConnector::sendChatMessage(own, "Привет! Сыграем ещё одну? 🙂", 0, {}); });
    Chat::open(partner.serverId, partner.playerName, 0);
    app.runFor(1);
    app.type("messageInput", "Давай! Good game, see you tomorrow 👋");
    // Sends the typed reply, so the chat shows a message from each side.
    app.pressEnter();
    app.runFor(1);
}

/// A word far longer than a line breaks across lines at the bubble's own size.
PICTURE(DuelChatLongWord)
{
    enterHub(app);
    UserInfo partner = marina;
    partner.serverId = addPlayer(app, marina.playerName, marina.userAvatar, marina.OreolId, 9);
    favoritesWorker().addFavorites(partner);
    const int own = sw().getServerId();
    actAs(app, partner.serverId, [own] {
        ServerConnector::sendChatMessage(own, "Смотри, как я умею:", 0, {});
        // 2667 times three letters make 8001, which are cut to 8000 characters without a single
        // blank.
        ServerConnector::sendChatMessage(own, QString("wow").repeated(2667).left(8000), 0, {});
    });
    Chat::open(partner.serverId, partner.playerName, 0);
    app.runFor(1);
}

PICTURE(DuelFavorites)
{
    enterHub(app);
    // Both favourites are stored before the button opens the list.
    favoritesWorker().addFavorites(marina);
    favoritesWorker().addFavorites(player(78, "avatar_panda", "João Pedro", 96, 1));
    finishedBotDuel(app);
    app.tap("favoritesButton");
    app.runFor(2);
}

/// Only the bot, which every learner has.
PICTURE(DuelFavoritesEmpty)
{
    enterHub(app);
    app.tap("favoritesButton");
    app.runFor(2);
}

PICTURE(DuelOfferMessage)
{
    enterHub(app);
    SendMessageOfferPopup::push()->setUserInfo(marina);
}

PICTURE(DuelAddFavorite)
{
    enterHub(app);
    AddFavoritePopup::push()->setUserInfo(marina);
}

PICTURE(DuelRemoveFavorite)
{
    enterHub(app);
    // The same pop-up as for adding, but the player is already a favourite when it is given the
    // user.
    favoritesWorker().addFavorites(marina);
    AddFavoritePopup::push()->setUserInfo(marina);
}

PICTURE(DuelRatingTypes)
{
    enterHub(app);
    UIManager::Show(WindowType::WindowTypeRaiting);
    // The rating window gets a second to appear before the pop-up is pushed on top of it.
    app.runFor(1);
    ChangeRaitingType::push();
}

PICTURE(DuelNotice)
{
    app.start();
    // A text pop-up may be open after the start; it is closed first, so that it does not share the
    // picture with the notice.
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");
    ServerMessagePopup::push(0, localize("str_pvp_message_title"),
                             localize("str_pvp_message_enemy_make_step", marina.playerName), ServMessType::PVPEvent, 0);
}

PICTURE(DuelPlayerName)
{
    enterHub(app);
    SetPlayerNamePopup::push();
}
