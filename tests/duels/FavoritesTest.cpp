/*
 * Tests the favourites list and the pop-ups around it: adding and removing a player, choosing a
 * name and sending a greeting. The app talks to a fake server whose replies each test sets, so
 * failures can be played as well as successes. Stored state is seeded before the app starts, and
 * the tests then tap through the windows and compare what is shown with what the workers hold.
 * Tests with several rounds quit the app at the end of each, and what a round stored may carry
 * over to the next.
 */
#include "duels/PVPController.h"
#include "duels/favorites/AddFavoritePopup.h"
#include "duels/favorites/SendMessageOfferPopup.h"
#include "duels/favorites/SetPlayerNamePopup.h"
#include "duels/model/ChallengesInfo.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/FakeHttpServer.h"

#include <QRegularExpression>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int ownId = 7;

UserInfo player(int serverId, const QString& name, const QString& rank)
{
    UserInfo user;
    user.serverId = serverId;
    user.playerName = name;
    user.userAvatar = "avatar_fox";
    user.RankId = rank;
    user.OreolId = 2;
    return user;
}

// The id 77 matters: it is the one that the fixture's reply about unread messages names. Her empty
// rank covers the text for a player without one, while João has a rank.
const UserInfo marina = player(77, "Марина", "");
const UserInfo joao = player(78, "João", "rank_3");

/// The learner in the duel hub, with a server user, on a server that answers to order.
class FavoritesTest : public AppTest {
protected:
    FavoritesTest()
    {
        // The server knows of no duels, so those that count in the records come from addDuel
        // alone.
        server.answer("/battles", FakeHttpServer::reply(200, "[]"));
        server.answer("/chat/unread/", FakeHttpServer::reply(200, "[77]"));
        app.settings << server.settings(3);
        app.seedReturningLearner();
        // Matches the player1ServId that addDuel writes, which makes the learner player 1 in every
        // duel added here.
        app.seed([] { sw().setServerUserId(ownId); });
    }

    /// A duel of the learner against the player, by its state.
    static void addDuel(int serverId, int opponent, StateType state)
    {
        // Seen already, so that no result pops up.
        challengeWorker().setChellengeViewed(QString("duel%1").arg(serverId), true);
        ChallengesInfo duel(false);
        duel.id = QString("duel%1").arg(serverId);
        duel.serverId = serverId;
        duel.player1ServId = ownId;
        duel.player2ServId = opponent;
        duel.stateType = state;
        PVPController::instance().AddChallenge(duel);
    }

    void openFavorites()
    {
        app.startInDuelHub();
        app.tap("favoritesButton");
        app.runFor(1);
        ASSERT_EQ(app.currentWindow(), "pvpFavoritesWin");
    }

    /// From the top down.
    std::vector<Node> rows() const
    {
        std::vector<Node> shown;
        // Finds rows by their name labels and steps up to the parent, so every row counts, the
        // bot's included.
        for (const Node& name : app.findAll("pvpFavoritesWin/playerName"))
            shown.push_back(name.parent());
        // Sorted by position, because the order in which nodes are found need not be the order on
        // the screen. The greatest y is the top row.
        std::ranges::sort(shown, std::greater{}, [](const Node& row) { return row.anchoredPosition().y; });
        return shown;
    }

    Node rowOf(const QString& name) const
    {
        for (const Node& row : rows()) {
            if (Label(row.find("playerName")).text() == name)
                return row;
        }
        // An empty Node tests as false, so a check of rowOf() itself tells whether the player is
        // listed.
        return {};
    }

    FakeHttpServer server;
};

// Plays the same list twice, the second time with a server that fails to tell about unread
// messages. Everything but the badge must look the same.
TEST_F(FavoritesTest, EachFavouriteShowsTheLearnersRecordAgainstThemAndUnreadMessagesWhenTheServerTells)
{
    for (const bool unreadKnown : {true, false}) {
        SCOPED_TRACE(unreadKnown);
        if (!unreadKnown)
            server.answer("/chat/unread/", FakeHttpServer::reply(500));
        app.seed([] {
            favoritesWorker().addFavorites(marina);
            favoritesWorker().addFavorites(joao);
        });
        openFavorites();
        // Three won and two lost; neither the running duel nor the duel with someone else counts.
        for (int n = 1; n <= 3; ++n)
            addDuel(n, marina.serverId, StateType::TurnPlayer1Win);
        addDuel(4, marina.serverId, StateType::TurnPlayer1Lose);
        addDuel(5, marina.serverId, StateType::TurnPlayer1Lose);
        addDuel(6, marina.serverId, StateType::TurnPlayer1Atack);
        addDuel(7, joao.serverId, StateType::TurnPlayer1Win);
        // The duels were added while the list was open, so it is closed and opened again to show
        // them.
        app.tap("pvpFavoritesWin/backButton");
        app.tap("favoritesButton");
        app.runFor(15);

        const std::vector<Node> shown = rows();
        ASSERT_EQ(shown.size(), 3);
        // The top row belongs to the entry kept under the id -1; the two seeded favourites make up
        // the rest.
        EXPECT_EQ(Label(shown[0].find("playerName")).text(), favoritesWorker().getUserInfo(-1)->playerName);
        std::vector<double> heights;
        for (const Node& row : shown)
            heights.push_back(row.anchoredPosition().y);
        // The rows lie 115 apart: -163.5 - 115 = -278.5, and another 115 gives -393.5.
        EXPECT_THAT(heights, ElementsAre(-163.5, -278.5, -393.5));
        EXPECT_EQ(ScrollView(app.find("pvpFavoritesWin/list").item()).contentHeight(), 648.5);

        const Label record(rowOf("Марина").find("record"));
        // Three wins to two losses. plainText() leaves out the colour markup, which the next check
        // looks for in the raw text.
        EXPECT_EQ(record.plainText(), "3/2");
        EXPECT_THAT(record.text().toStdString(), HasSubstr("A7D036"));
        EXPECT_EQ(Label(rowOf("Марина").find("rank")).text(), localize("str_enemyInfo_noRank"));
        EXPECT_EQ(Label(rowOf("João").find("rank")).text(), localize("str_rank_3"));
        EXPECT_EQ(Label(rowOf("João").find("record")).plainText(), "1/0");
        // The server names only 77, so Marina's badge follows its reply while João's stays hidden
        // in both rounds.
        EXPECT_EQ(rowOf("Марина").find("badge").isActiveInScene(), unreadKnown);
        EXPECT_FALSE(rowOf("João").find("badge").isActiveInScene());

        app.tap(rowOf("Марина").find("chatButton"));
        EXPECT_EQ(app.currentWindow(), "Chat");
        app.quit();
    }
}

// Refuses the question first and accepts it the second time, so both buttons are tried on the same
// row. The list has to follow without being opened again.
TEST_F(FavoritesTest, AFavouriteIsRemovedOnlyAfterAskingAndTheListShowsEveryChangeAtOnce)
{
    app.seed([] { favoritesWorker().addFavorites(marina); });
    openFavorites();
    app.tap(rowOf("Марина").find("deleteButton"));
    ASSERT_EQ(app.currentWindow(), "addFavoritePopup");
    EXPECT_EQ(app.text("addFavoritePopup/question"), localize("str_remove_favorites_question"));
    EXPECT_EQ(app.text("addButton/label"), localize("str_favorites_remove"));
    EXPECT_EQ(app.text("closeButton/label"), localize("str_favorites_dont_remove"));
    EXPECT_TRUE(app.sees("removeIcon"));
    app.tap("closeButton");
    EXPECT_TRUE(rowOf("Марина"));

    app.tap(rowOf("Марина").find("deleteButton"));
    app.tap("addButton");
    EXPECT_EQ(app.currentWindow(), "pvpFavoritesWin");
    EXPECT_FALSE(rowOf("Марина"));
    // The row could vanish from the list alone, so the stored favourites are checked too.
    EXPECT_FALSE(favoritesWorker().isAllreadyInFavorites(marina.serverId));

    // Offered again, say after a duel, the pop-up asks the other way round.
    AddFavoritePopup::push()->setUserInfo(marina);
    app.settle();
    EXPECT_EQ(app.text("addFavoritePopup/question"), localize("str_add_favorites_question"));
    EXPECT_EQ(app.text("addButton/label"), localize("str_favorites_add"));
    EXPECT_EQ(app.text("closeButton/label"), localize("str_favorites_dontadd"));
    EXPECT_FALSE(app.sees("removeIcon"));
    app.tap("addButton");
    EXPECT_TRUE(rowOf("Марина"));
    // Exactly one event for the whole test: neither the seeding nor the removal may send one.
    EXPECT_THAT(app.sentEvents("user_added_to_favorite"), ElementsAre("from_chat=bool:false"));
}

TEST_F(FavoritesTest, WithOnlyTheBotTheListOffersADuelWithIt)
{
    // The map finds an unread message, but the look-up of its sender says nothing of them: no one is added.
    openFavorites();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(app.sees("pvpFavoritesWin/emptyState"));
    // The bot cannot be removed, so its row has no delete button.
    EXPECT_FALSE(app.sees("pvpFavoritesWin/deleteButton"));
    app.tap(rows()[0].find("duelButton"));
    app.runFor(1);
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    const auto& duels = PVPController::instance().getAllChallenges();
    // Looks for a running duel with the bot anywhere in the list, without relying on its position.
    EXPECT_TRUE(std::ranges::any_of(duels, [](const ChallengePtr& duel) {
        return duel->isCurrent() && duel->player2ServId == UserInfo::BotServerId;
    }));
}

TEST_F(FavoritesTest, TheNamePopupStoresATypedNameOrMakesOneUpAndAlwaysGoesOn)
{
    struct Case {
        const char* name;
        QString stored;
        bool generated;
        // No value leaves the input untouched, whereas an empty string clears it; the first two
        // cases depend on the difference.
        std::optional<QString> typed;
        /// Empty for a made-up name.
        QString storedAfter;
        bool generatedAfter;
    };
    // An emptied input keeps the stored name. Typing the same name again leaves it marked as made
    // up, and only a different name clears that mark.
    const std::vector<Case> cases{
        {"first use, nothing typed", "", false, std::nullopt, "", true},
        {"emptied", "Лена", false, "", "Лена", false},
        {"the same again", "Лена", true, "Лена", "Лена", true},
        {"a new one", "Лена", true, "Bruno", "Bruno", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        app.seed([&] {
            sw().setPlayerName(test.stored);
            sw().setPlayerNameGenerated(test.generated);
        });
        app.start();
        // Counts the calls, so that going on twice is caught as well as not going on at all.
        int goneOn = 0;
        SetPlayerNamePopup::push([&] { ++goneOn; });
        app.settle();
        EXPECT_EQ(app.text("nameInput"), test.stored);
        // The suggested name stands in the input's placeholder. It is read now because the pop-up
        // is gone after the tap.
        const QString madeUp = Label(app.find("nameInput").find("placeholder")).text();
        if (test.typed)
            app.type("nameInput", *test.typed);
        app.tap("SetPlayerNamePopup/okButton");

        EXPECT_EQ(goneOn, 1);
        EXPECT_FALSE(app.sees("SetPlayerNamePopup"));
        if (test.storedAfter.isEmpty()) {
            EXPECT_TRUE(QRegularExpression("^[a-z0-9]{6}$").match(madeUp).hasMatch()) << madeUp.toStdString();
            // The name stored must be the very one that was suggested, not another one made up on
            // closing.
            EXPECT_EQ(sw().getPlayerName(), madeUp);
        } else {
            EXPECT_EQ(sw().getPlayerName(), test.storedAfter);
        }
        EXPECT_EQ(sw().isPlayerNameGenerated(), test.generatedAfter);
        app.quit();
    }
}

// The opponent becomes a favourite whether or not the greeting gets through; only the window that
// follows depends on the server.
TEST_F(FavoritesTest, AGreetingMakesTheOpponentAFavouriteAndOpensTheChatOnlyWhenItIsSent)
{
    for (const bool serverWorks : {true, false}) {
        SCOPED_TRACE(serverWorks);
        // 1,800,000,000,000 ms after the start of 1970 is 08:00 UTC on 15 January 2027, shown as
        // "15.1.2027". Without a reply the window shows a dash.
        server.answer("/users/77", serverWorks
                                       ? FakeHttpServer::reply(200, R"({"id": 77, "lastUpTime": 1800000000000})")
                                       : FakeHttpServer::reply(500));
        server.answer("/chat", serverWorks ? FakeHttpServer::reply(201, "{}") : FakeHttpServer::reply(500));
        // The first round has already made her a favourite, and the second must start without her
        // to prove anything.
        app.seed([] { favoritesWorker().removeFavorites(marina.serverId); });
        app.startInDuelHub();
        const Ref<SendMessageOfferPopup> offer = SendMessageOfferPopup::push();
        offer->setUserInfo(marina);
        offer->setChallengeId(4321);
        app.runFor(15);
        EXPECT_EQ(app.text("SendMessageOfferPopup/playerName"), "Марина");
        EXPECT_EQ(app.text("lastVisitTime"), serverWorks ? "15.1.2027" : "-");

        app.tap("helloButton");
        app.runFor(15);
        EXPECT_TRUE(favoritesWorker().isAllreadyInFavorites(marina.serverId));
        EXPECT_FALSE(app.sees("Loader"));
        EXPECT_EQ(app.currentWindow(), serverWorks ? "Chat" : "pvpChallengeWin");
        std::vector<FakeHttpServer::Request> sent = server.requests("/chat");
        // Other requests under the same path, such as reads, would spoil the count, so only the
        // posted messages are kept.
        std::erase_if(sent, [](const FakeHttpServer::Request& request) { return request.method != "POST"; });
        // A greeting that fails is sent once more, which makes two posts; one that succeeds is not
        // repeated.
        ASSERT_THAT(sent, testing::SizeIs(serverWorks ? 1 : 2));
        EXPECT_THAT(sent.back().body.toStdString(), HasSubstr(R"("battle_id":4321)"));
        // Checks the content of every such event and not how many there are.
        EXPECT_THAT(app.sentEvents("user_added_to_favorite"),
                    Each(QString("from_chat=bool:true, for_say_hello=bool:true")));
        app.quit();
    }
}

} // namespace
