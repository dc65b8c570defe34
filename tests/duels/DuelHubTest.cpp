/*
 * Tests the duel hub: its rows and their states, where a tap on a row leads, the random search,
 * the withdrawal of a challenge and the badge for unread messages. Duels are put into the
 * controller, or created through the fake server, and the hub is activated again to show them.
 * Rows are found by the opponent's name, so the names within a test have to differ unless it
 * counts rows. The fake network is shared with the running app, which lets a test cut the
 * connection halfway through.
 */
#include "duels/DuelSetup.h"
#include "duels/PVPController.h"
#include "duels/bot/Bot.h"
#include "support/AppTest.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"
#include "ui/WinManager.h"

using enum StateType;
using DuelSetup::addDuel;
using DuelSetup::stranger;
using testing::ElementsAre;

namespace {

class DuelHubTest : public AppTest {
protected:
    DuelHubTest()
    {
        app.seedReturningLearner();
        // The hook has to be set before startInDuelHub so that the app starts on the fake network.
        // The fixture keeps a pointer to the same object, and flipping isOnline later takes effect
        // at once.
        app.beforeStart = [this] { network = provideFake<FakeNetwork>(); };
        app.startInDuelHub();
        app.runUntil([] { return sw().getServerId() > 0; });
        app.waitFor("pvpChallengeWin");
    }

    /// The hub rebuilds its lists on activation, as after a fetch.
    void refresh()
    {
        WinManager::instance().ActiveCurrent();
        app.settle();
    }

    /// The opponents' names, row by row.
    std::vector<QString> rowNames() const
    {
        std::vector<QString> names;
        for (const Node& row : app.findAll("pvpChallengeWin/challengeCell"))
            names.push_back(Label(row.find("nameLabel")).text());
        return names;
    }

    Node row(const QString& name) const
    {
        for (const Node& row : app.findAll("pvpChallengeWin/challengeCell")) {
            if (Label(row.find("nameLabel")).text() == name)
                return row;
        }
        // A missing row stops the test with the name in the message, instead of a tap or a check
        // on an empty node.
        throw std::runtime_error("No row for " + name.toStdString());
    }

    QString status(const QString& name) const { return Label(row(name).find("statusLabel")).text(); }
    // The parts stay in the row and are switched on or off, so visibility is asked for, not
    // existence.
    bool shows(const QString& name, const char* part) const { return row(name).find(part).isActiveInScene(); }
    void tapRow(const QString& name) { app.tap(row(name).find("rowButton")); }

    std::shared_ptr<FakeNetwork> network;
};

TEST_F(DuelHubTest, EachRowTellsWhereItsDuelStands)
{
    struct Case {
        const char* name;
        StateType state;
        bool learnerIsSecond;
        const char* status;
        bool badge;
        bool score;
        bool remove;
    };
    // Two states appear from both sides: TurnAcceptWait asks the second player to accept and lets
    // the first wait, and TurnPlayer1Win is a victory for one and a defeat for the other. The
    // first player alone can withdraw, and only before acceptance.
    const Case cases[] = {
        {"Ана", TurnPlayer1Atack, false, "str_pvp_yourTurn", true, true, false},
        {"Бруно", TurnPlayer2Deffence, false, "str_pvp_ememyTurnShort", false, true, false},
        {"Вера", TurnAcceptWait, true, "str_pvp_needAccept", false, true, false},
        {"Гоша", TurnAcceptWait, false, "str_pvp_waitAccept", false, true, true},
        {"Дина", TurnPlayer1Win, false, "str_victory", false, false, false},
        {"Егор", TurnPlayer1Win, true, "str_defeat", false, false, false},
    };
    for (const Case& test : cases)
        addDuel(stranger(test.name), test.state, test.learnerIsSecond);
    // A challenge to the bot cannot be withdrawn.
    PVPController::instance().CreateChallenge(*Bot::getBot(), false);
    refresh();

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(status(test.name), localize(test.status));
        EXPECT_EQ(shows(test.name, "badge"), test.badge);
        EXPECT_EQ(shows(test.name, "scoreBlock"), test.score);
        EXPECT_EQ(shows(test.name, "removeBattleButton"), test.remove);
    }
    const QString bot = Bot::getBot()->playerName;
    EXPECT_EQ(status(bot), localize("str_pvp_waitAccept"));
    EXPECT_FALSE(shows(bot, "removeBattleButton"));
    EXPECT_EQ(Image(row("Гоша").find("statusBack")).color(), WinManager::blueColor);
    EXPECT_EQ(Image(row("Егор").find("statusBack")).color(), WinManager::redColor);
}

TEST_F(DuelHubTest, AtMostTenFinishedDuelsOfTheLastTwoDaysAreListedNewestFirst)
{
    // Player 1 finished an hour ago and player 12 twelve hours ago, so all are recent enough and
    // only the limit of ten cuts the list.
    for (int hours = 1; hours <= 12; ++hours)
        addDuel(stranger(formatText("Игрок {0}", hours)), TurnPlayer1Lose, false, hours);
    refresh();
    EXPECT_EQ(rowNames().size(), 10u);
    EXPECT_EQ(rowNames().front(), "Игрок 1");
    EXPECT_EQ(rowNames().back(), "Игрок 10");
    // With no running duel, the finished list starts at the top.
    EXPECT_EQ(app.find("pastLabel").anchoredPosition().y, -160);

    // Each duel becomes 43.5 hours older. The fourth is then 47.5 hours old and still listed, the
    // fifth 48.5 and past the two days.
    for (const ChallengePtr& duel : PVPController::instance().getAllChallenges())
        duel->lastChangeTime = duel->lastChangeTime.addHours(-43.5);
    addDuel(stranger("Сегодня"), TurnPlayer1Atack);
    refresh();
    EXPECT_THAT(rowNames(), ElementsAre("Сегодня", "Игрок 1", "Игрок 2", "Игрок 3", "Игрок 4"));
    // One running row above pushes the label down by 110, from -160 to -270.
    EXPECT_EQ(app.find("pastLabel").anchoredPosition().y, -270);
}

TEST_F(DuelHubTest, ARowOpensTheBoardTheAcceptOfferOrTheResultThenTheFavouriteOffer)
{
    const ChallengePtr running = addDuel(stranger("Ана"), TurnPlayer1Atack);
    addDuel(stranger("Вера"), TurnAcceptWait, true);
    const UserInfo winner = stranger("Дина");
    const ChallengePtr finished = addDuel(winner, TurnPlayer1Lose);
    // Unseen results open on activation, so this is set before the refresh.
    challengeWorker().setChellengeViewed(finished->id, false);
    refresh();
    ASSERT_EQ(app.currentWindow(), "PvpResult") << "an unseen result shows by itself";
    app.tap("PvpResult/okButton");

    tapRow("Ана");
    EXPECT_EQ(app.currentWindow(), "pvpWin");
    // Opening the board counts as viewing the duel.
    EXPECT_TRUE(challengeWorker().isChellengeViewed(running->id));
    app.tap("pvpWin/backButton");
    app.tap("TwoBtnPopUp/secondButton");

    tapRow("Вера");
    EXPECT_EQ(app.currentWindow(), "AcceptChallengePopup");
    app.back();

    // Made unseen again without a refresh, so that this time the tap opens the result and not the
    // activation. Closing it marks it as seen, and the next tap moves on to the favourite offer.
    challengeWorker().setChellengeViewed(finished->id, false);
    tapRow("Дина");
    EXPECT_EQ(app.currentWindow(), "PvpResult");
    app.tap("PvpResult/okButton");
    tapRow("Дина");
    EXPECT_EQ(app.currentWindow(), "addFavoritePopup");
    app.back();
    favoritesWorker().addFavorites(winner);
    // With the winner already a favourite and the result seen, the tap has nothing left to open.
    tapRow("Дина");
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");

    // Offline, neither a duel nor a search opens.
    network->isOnline = false;
    const auto expectNoInternet = [&] {
        EXPECT_EQ(app.currentWindow(), "TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/text"), localize("str_no_internet"));
        app.tap("TextPopUp/okButton");
    };
    tapRow("Ана");
    expectNoInternet();
    app.tap("randomButton");
    expectNoInternet();
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
}

TEST_F(DuelHubTest, ARandomSearchFindsAnOnlinePlayerOrSaysThereIsNone)
{
    // No other player is registered at this point, so the search fails; the event is sent once and
    // without parameters.
    app.tap("randomButton");
    EXPECT_EQ(app.text("TextPopUp/text"), localize("str_enemy_not_found"));
    EXPECT_EQ(app.text("TextPopUp/title"), localize("str_server_problem_title").toUpper());
    EXPECT_THAT(app.sentEvents("pvp_online_enemy_not_found"), ElementsAre(""));
    app.tap("TextPopUp/okButton");

    DuelSetup::registerPlayer(app, "Марина");
    app.tap("randomButton");
    app.waitFor("PlayerFound");
    EXPECT_EQ(app.text("PlayerFound/playerName"), "Марина");
}

TEST_F(DuelHubTest, AChallengeIsWithdrawnOnlyWhenTheServerAgrees)
{
    const UserInfo marina = DuelSetup::registerPlayer(app, "Марина");
    PVPController::instance().CreateChallenge(marina, false);
    // The challenge enters the list only after the server has answered, so wait for it before
    // looking for its row.
    app.runUntil([] { return !PVPController::instance().getAllChallenges().empty(); });
    app.settle();

    app.tap(row("Марина").find("removeBattleButton"));
    EXPECT_EQ(app.text("TwoBtnPopUp/title"), localize("str_battle_delete_popup_title").toUpper());
    app.tapText(localize("str_battle_btn_dont_remove"));
    EXPECT_THAT(rowNames(), ElementsAre("Марина"));

    // A failure says nothing and keeps the challenge.
    network->isOnline = false;
    app.tap(row("Марина").find("removeBattleButton"));
    app.tapText(localize("str_battle_btn_remove"));
    // Gives the failed request time to come back; without the wait, the checks below could pass
    // simply because nothing had happened yet.
    app.runFor(1);
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    EXPECT_THAT(rowNames(), ElementsAre("Марина"));
    EXPECT_FALSE(app.log.contains("CanDeleteNonStartBattle"));

    network->isOnline = true;
    app.tap(row("Марина").find("removeBattleButton"));
    app.tapText(localize("str_battle_btn_remove"));
    // The row goes once the server has agreed, not at the tap.
    app.runUntil([&] { return rowNames().empty(); });
    EXPECT_TRUE(app.log.contains("CanDeleteNonStartBattle"));
    EXPECT_TRUE(PVPController::instance().getAllChallenges().empty());
}

TEST_F(DuelHubTest, TheFavouritesBadgeCountsTheRowsWithUnreadMessages)
{
    const UserInfo marina = DuelSetup::registerPlayer(app, "Марина");
    // None of these three states lights a row's badge by itself, as none is the learner's move. A
    // badge seen later can therefore come only from the message.
    addDuel(marina, TurnPlayer2Atack);
    addDuel(marina, TurnPlayer1Win);
    addDuel(stranger("Ана"), TurnPlayer2Atack);
    refresh();
    EXPECT_FALSE(app.sees("favoritesBadge"));

    // Read before actAs, which makes the partner the current user; inside it, sw() would no longer
    // give the learner's id.
    const int learner = sw().getServerId();
    DuelSetup::actAs(app, marina.serverId, [learner] { ServerConnector::sendChatMessage(learner, "Привет!", 0, {}); });
    // The notice of the message comes first; closing it activates the hub again.
    app.waitFor("TopInfoPopup");
    app.back();
    // One message, but two rows with Марина, the running and the finished duel: rows are counted,
    // not messages.
    EXPECT_EQ(app.text("favoritesBadge/count"), "2");
    for (const Node& cell : app.findAll("pvpChallengeWin/challengeCell")) {
        const bool fromMarina = Label(cell.find("nameLabel")).text() == "Марина";
        EXPECT_EQ(cell.find("badge").isActiveInScene(), fromMarina);
    }
}

} // namespace
