/*
 * Drives the duel board by taps and checks which moves it allows, how it draws the two sides, and
 * what it offers when the learner leaves. Tests build a duel with the bot or a stranger, set its
 * state and cells directly through the shared pointer, and then open the board or refresh it. The
 * refresh is needed after each direct change to an open board, as nothing else tells it to redraw.
 * Popups have to be closed before the next tap can reach the cells, so the helpers and tests
 * dismiss each one they meet.
 */
#include "duels/DuelSetup.h"
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/favorites/AddFavoritePopup.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/SeriesStarter.h"
#include "ui/WinManager.h"

using enum StateType;
using DuelSetup::addDuel;
using DuelSetup::stranger;

namespace {

class DuelBoardTest : public AppTest {
protected:
    DuelBoardTest()
    {
        app.seedReturningLearner();
        app.startInDuelHub();
        app.runUntil([] { return sw().getServerId() > 0; });
        app.waitFor("pvpChallengeWin");
    }

    /// A duel with the bot, who is a favourite from the start.
    ChallengePtr botDuel(StateType state, bool learnerIsSecond = false)
    {
        PVPController::instance().CreateChallenge(*Bot::getBot(), learnerIsSecond);
        const ChallengePtr duel = PVPController::instance().getAllChallenges().back();
        // Overrides the waiting state of a new challenge, so a test can begin at any point of a
        // duel.
        duel->stateType = state;
        return duel;
    }

    void open(const ChallengePtr& duel)
    {
        PvpWin::open(duel->serverId);
        app.settle();
    }

    /// Shows the duel as it now stands, as after a move.
    void refresh()
    {
        WinManager::instance().ActiveCurrent();
        app.settle();
    }

    // Row first, then column: cell(1, 3) is pvpWin/cell13. One digit each is enough for four rows
    // and six columns.
    static QString cell(int i, int j) { return formatText("pvpWin/cell{0}{1}", i, j); }

    /// Answers the series that the tap started; yields its length.
    int playSeries()
    {
        int asked = 0;
        while (player.isPlaying()) {
            player.answer();
            ++asked;
        }
        // A finished series may show its statistics above the board. They are closed here so that
        // the caller can go on tapping cells.
        if (app.currentWindow() == "DuelStat")
            app.tap("DuelStat/okButton");
        return asked;
    }

    // Also closes the refusal, which leaves the board in front for the next tap.
    void expectRefusal(const char* reason)
    {
        EXPECT_EQ(app.currentWindow(), "TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/text"), localize(reason));
        EXPECT_EQ(app.text("TextPopUp/title"), localize("str_cant_attack").toUpper());
        app.tap("TextPopUp/okButton");
    }

    ExercisePlayer player{app};
};

TEST_F(DuelBoardTest, ATapStartsOnlyTheMoveThatIsDueWhereItIsAllowed)
{
    const ChallengePtr duel = botDuel(TurnPlayer2Atack);
    // The learner holds the columns 0 to 2, the bot 3 to 5; column 3 has no tower, column 4 has one.
    const int farCell = duel->mapElements[0][4].isTower() ? 1 : 0;
    // farCell is the row of a cell without a tower in column 4: row 1 if the tower stands in row
    // 0, otherwise row 0. A tower there would bring another rule into the refusal below.
    open(duel);
    app.tap(cell(0, 3));
    EXPECT_EQ(app.currentWindow(), "pvpWin") << "not the learner's turn";

    duel->stateType = TurnPlayer1Deffence;
    MapElementInfo& attacked = duel->mapElements[2][2];
    attacked.state = MapElemState::MapElemAttacked;
    for (const char* word : {"dog", "house", "cat"}) {
        const QString id = SeriesStarter::courseWord(word).questionId;
        attacked.answersPlayer2.emplace_back(id, id, false, 3000, 0);
    }
    refresh();
    // While an attack waits for its answer, any cell but the attacked one is refused, even one in
    // the learner's own columns.
    app.tap(cell(1, 2));
    expectRefusal("str_you_must_defense");
    app.tap(cell(2, 2));
    EXPECT_EQ(playSeries(), 3) << "as many words as the attack had";
    // The defence passes the attack to the same learner, and the taps that follow depend on that,
    // hence the ASSERT.
    ASSERT_EQ(duel->stateType, TurnPlayer1Atack);

    app.tap(cell(0, 2));
    EXPECT_EQ(app.currentWindow(), "pvpWin") << "the learner's own cell";
    // Column 4 does not touch the learner's columns 0 to 2, since the bot's column 3 lies between.
    app.tap(cell(farCell, 4));
    expectRefusal("str_non_active_cell");

    // A tower next to the learner's cells, one hit away from falling.
    MapElementInfo& tower = duel->mapElements[1][3];
    tower.state = MapElemState::MapElemTower;
    tower.towerAtaks = 5;
    refresh();
    app.tap(cell(1, 3));
    EXPECT_EQ(app.text("TwoBtnPopUp/title"), localize("str_tower_cell").toUpper());
    app.tap("TwoBtnPopUp/secondButton");
    EXPECT_EQ(app.currentWindow(), "pvpWin");
    // The second button above only declined, so the tower must be offered again; this time the
    // first button starts the attack.
    app.tap(cell(1, 3));
    app.tap("TwoBtnPopUp/firstButton");
    EXPECT_TRUE(app.log.contains("TowerPopup:: startTowerPvp"));
    // A single question decides it, and the sixth hit on the tower wins the whole duel.
    EXPECT_EQ(playSeries(), 1);
    EXPECT_TRUE(duel->isWin());
}

TEST_F(DuelBoardTest, EachLearnerSeesTheirOwnHalfAtTheBottomAndThemselvesOnTheLeft)
{
    for (const bool learnerIsSecond : {false, true}) {
        SCOPED_TRACE(learnerIsSecond);
        const ChallengePtr duel = botDuel(learnerIsSecond ? TurnPlayer2Deffence : TurnPlayer1Deffence, learnerIsSecond);
        (learnerIsSecond ? duel->scorePlayer2 : duel->scorePlayer1) = 7;
        (learnerIsSecond ? duel->scorePlayer1 : duel->scorePlayer2) = 3;
        using enum TurnMark;
        (learnerIsSecond ? duel->isPlayer2WinTurn : duel->isPlayer1WinTurn) = {Won, Lost, Tower, AwaitsDefence};
        (learnerIsSecond ? duel->turnPlayer2 : duel->turnPlayer1) = 4;
        open(duel);

        const auto heightOf = [&](int j) { return app.find(cell(0, j)).worldPosition().y; };
        // Columns 0 to 2 belong to player 1 and 3 to 5 to player 2, so the learner's back column
        // is 5 when they are second. The board has to turn round for its y to be the lower one in
        // both passes.
        const int ownBack = learnerIsSecond ? 5 : 0;
        const int enemyBack = learnerIsSecond ? 0 : 5;
        EXPECT_LT(heightOf(ownBack), heightOf(enemyBack));
        EXPECT_LT(app.find(cell(0, 1)).worldPosition().x, app.find(cell(0, 0)).worldPosition().x)
            << "odd columns lie to the left";
        EXPECT_EQ(app.text("pvpWin/playerName"), localize("str_you"));
        EXPECT_EQ(app.text("pvpWin/enemyName"), Bot::getBot()->playerName);
        EXPECT_EQ(app.text("pvpWin/playerScore"), "7");
        EXPECT_EQ(app.text("pvpWin/enemyScore"), "3");
        EXPECT_EQ(app.text("pvpWin/titleLabel"), localize("str_pvp_yourDeffence"));

        std::vector<Color> segments;
        for (const Node& segment : app.findAll("pvpWin/turns/StepSegment"))
            segments.push_back(Image(segment).color());
        // Six turns make six segments; the ASSERT guards the indexing below.
        ASSERT_EQ(segments.size(), 6u);
        EXPECT_EQ(segments[0], WinManager::greenColor);
        EXPECT_EQ(segments[1], WinManager::redColor);
        EXPECT_EQ(segments[2], WinManager::redColor) << "a tower turn";
        EXPECT_EQ(segments[3], Color::white()) << "an attack that awaits its defence";
        EXPECT_EQ(app.text("pvpWin/turns/currentValueLabel"), "4");
        // The duel is still on the learner's move, so leaving asks first, and the second button
        // confirms it.
        app.tap("pvpWin/backButton");
        app.tap("TwoBtnPopUp/secondButton");
    }
}

TEST_F(DuelBoardTest, LeavingOffersAMessageThenAFavouriteButNotWhenAMoveIsLeftUndone)
{
    const ChallengePtr waiting = addDuel(stranger("Марина"), TurnPlayer2Atack);
    // The same duel is left three times. The first time offers a message, the second a favourite,
    // and the third goes straight to the hub, because each offer is made once.
    for (const char* offer : {"SendMessageOfferPopup", "addFavoritePopup", "pvpChallengeWin"}) {
        SCOPED_TRACE(offer);
        open(waiting);
        app.tap("pvpWin/backButton");
        EXPECT_EQ(app.currentWindow(), offer);
        if (app.currentWindow() != "pvpChallengeWin")
            app.back();
    }

    const ChallengePtr pending = addDuel(stranger("Ана"), TurnPlayer1Atack);
    open(pending);
    app.tap("pvpWin/backButton");
    EXPECT_EQ(app.text("TwoBtnPopUp/title"), localize("str_you_have_turn_title").toUpper());
    app.tap("TwoBtnPopUp/firstButton");
    EXPECT_EQ(app.currentWindow(), "pvpWin");
    app.tap("pvpWin/backButton");
    app.tap("TwoBtnPopUp/secondButton");
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    // Leaving with a move undone does not use up the message offer, which can still come later.
    EXPECT_FALSE(challengeWorker().isSendMessageShowedFor(pending->id));

    // For someone who is already a favourite, both offers are skipped.
    const UserInfo friendly = stranger("Бруно");
    favoritesWorker().addFavorites(friendly);
    open(addDuel(friendly, TurnPlayer2Atack));
    EXPECT_EQ(Image(app.find("favoriteButton/icon")).sprite(), "starFilled");
    app.tap("pvpWin/backButton");
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
}

TEST_F(DuelBoardTest, TheBotCannotBeRemovedFromTheFavouritesAndAFolderThatLostItGetsItBack)
{
    const ChallengePtr won = botDuel(TurnPlayer1Win);
    // Marked as seen so that its result does not open by itself over the hub.
    challengeWorker().setChellengeViewed(won->id, true);
    open(botDuel(TurnPlayer2Atack));
    EXPECT_FALSE(app.sees("pvpWin/favoriteButton"));
    // Nor does the pop-up take it away, wherever it may be offered.
    AddFavoritePopup::push()->setUserInfo(*Bot::getBot());
    app.settle();
    app.tap("addFavoritePopup/addButton");
    ASSERT_TRUE(Bot::getBot());
    const QString name = Bot::getBot()->playerName;

    // A folder in which an earlier version let it go.
    app.quit();
    // Done while the app is stopped, so the next start finds a folder without the bot and has to
    // restore it.
    app.seed([] { favoritesWorker().removeFavorites(UserInfo::BotServerId); });
    app.startInDuelHub();
    app.waitFor("pvpChallengeWin");
    ASSERT_TRUE(Bot::getBot());
    EXPECT_EQ(Bot::getBot()->playerName, name);
    app.tap("favoritesButton");
    app.runFor(1);
    std::vector<QString> records;
    for (const Node& label : app.findAll("pvpFavoritesWin/playerName")) {
        if (Label(label).text() == name)
            records.push_back(Label(label.parent().find("record")).plainText());
    }
    // One win and no loss: the won duel survived the restart, and the running one is not counted.
    EXPECT_THAT(records, testing::ElementsAre("1/0")) << "with its record of duels";
}

TEST_F(DuelBoardTest, OnlyAPersonsBoardOffersAChatAndAsksForItsHistory)
{
    const auto historyAsked = [](int partner) {
        return formatText("/chat/{0}/{1} timeout", sw().getServerId(), partner);
    };
    const ChallengePtr bot = botDuel(TurnPlayer1Atack);
    open(bot);
    // A second activation gives the board another chance to ask for a history that it must not ask
    // for.
    refresh();
    EXPECT_FALSE(app.sees("pvpWin/chatButton"));
    app.tap("pvpWin/backButton");
    app.tap("TwoBtnPopUp/secondButton");

    const UserInfo person = DuelSetup::registerPlayer(app, "Марина");
    open(addDuel(person, TurnPlayer2Atack));
    EXPECT_TRUE(app.sees("pvpWin/chatButton"));
    // Waiting for the person's request first gives a wrong one for the bot, opened earlier, time
    // to appear in the log.
    app.runUntil([&] { return app.log.contains(historyAsked(person.serverId)); });
    EXPECT_FALSE(app.log.contains(historyAsked(UserInfo::BotServerId)));
}

} // namespace
