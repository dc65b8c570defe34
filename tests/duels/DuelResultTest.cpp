/*
 * Checks the window that tells a finished duel's outcome and the one that compares both sides'
 * answers in a single cell, driving the whole app by taps and reading texts by window path. The
 * fixture brings a learner with a server id into the duel hub. Each test then puts duels into
 * PVPController, opens a window on them and lets the app settle before reading it. Learner state
 * such as the rating place is shared through sw(), so tests set it before the window opens. A
 * second fixture builds on the first and fills a cell with scripted answers.
 */
#include "duels/DuelSetup.h"
#include "duels/PVPController.h"
#include "duels/bot/Bot.h"
#include "duels/matchmaking/ServerMessagePopup.h"
#include "duels/rating/PvpRaiting.h"
#include "duels/result/DuelStat.h"
#include "duels/result/PvpResult.h"
#include "support/AppTest.h"
#include "support/SeriesStarter.h"
#include "ui/UIManager.h"
#include "ui/WinManager.h"

using enum StateType;
using DuelSetup::addDuel;
using DuelSetup::stranger;

namespace {

class DuelResultTest : public AppTest {
protected:
    DuelResultTest()
    {
        app.seedReturningLearner();
        app.startInDuelHub();
        // A positive server id comes first and the hub window second, so no test builds a duel
        // while the learner still lacks an id.
        app.runUntil([] { return sw().getServerId() > 0; });
        app.waitFor("pvpChallengeWin");
    }

    /// A finished duel in which the learner, as player 1, scored 12 to 7 in 61.999 seconds from place 10.
    static ChallengePtr finishedDuel(const UserInfo& opponent, StateType state)
    {
        // addDuel marks a finished duel as seen. A test that wants the result to count as new must
        // clear that mark itself.
        const ChallengePtr duel = addDuel(opponent, state);
        duel->scorePlayer1 = 12;
        duel->scorePlayer2 = 7;
        // 61,999 ms must read as 1:01, so the window has to drop the remainder; rounding to the
        // nearest second would give 1:02.
        duel->answerTimePlayer1 = 61'999;
        duel->answerTimePlayer2 = 30'000;
        // The place before the duel. Places gained are counted from it: with a current place of 3,
        // 10 - 3 gives "+7".
        duel->player1Raiting = 10;
        return duel;
    }

    // Opens the result by the duel's id, so the duel has to be in the controller already, as it is
    // for every caller here.
    void show(const ChallengePtr& match)
    {
        PvpResult::push()->setChallenge(match->id, false);
        app.settle();
    }

    // Also true while another window covers the leaderboard, which a check of the current window
    // would miss.
    bool inStack(const WinManager& windows) const { return bool(windows.findWindowInStack<PvpRaiting>()); }
};

// Runs one set of checks over three duels. Both online duels carry the same 12:7 score, so the
// differing titles can only follow from the state, not from comparing scores.
TEST_F(DuelResultTest, TheResultTellsTheOutcomeTheTimesAndThePlacesGained)
{
    sw().setOnlineRaitingPos(3);
    UserInfo rival = stranger("Марина");
    // The rival's place 4 against the learner's 9 differs by 5, the "+5" expected of the rating
    // win. Both places are set before the duel is made from them.
    rival.raitingOfflinePos = 4;
    sw().setOfflineRaitingPos(9);
    ChallengesInfo battle = PVPController::initAndGetOfflinePvp(rival);
    // The id by which the table below fetches this duel back. It lies below the range that addDuel
    // counts up from, so the two cannot collide.
    battle.serverId = 424'242;
    battle.stateType = TurnPlayer1Win;
    // This kind of duel takes its score from the counts of right answers, hence "8:6" although
    // scorePlayer1 and scorePlayer2 are never set here.
    battle.pvpRightAnswersCountPlayer1 = 8;
    battle.pvpRightAnswersCountPlayer2 = 6;
    PVPController::instance().AddChallenge(battle);

    struct Case {
        const char* name;
        ChallengePtr match;
        const char* title;
        Color titleColor;
        const char* info;
        QString score;
        bool showsTimes;
        QString placesGained;
        bool offersRevenge;
    };
    // The loss expects "0" although its places also differ by 7: a gain is shown for wins only. It
    // is also the one case that offers a revenge.
    const Case cases[] = {
        {"online win", finishedDuel(rival, TurnPlayer1Win), "str_win", WinManager::greenColor, "str_pvp_result_win",
         "12:7", true, "+7", false},
        {"online loss", finishedDuel(rival, TurnPlayer1Lose), "str_defeat", WinManager::redColor, "str_pvp_result_lose",
         "12:7", true, "0", true},
        {"rating win", PVPController::instance().getChallengeByServerId(battle.serverId), "str_win",
         WinManager::greenColor, "str_pvp_result_win", "8:6", false, "+5", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        show(test.match);
        EXPECT_EQ(app.text("PvpResult/title"), localize(test.title).toUpper());
        EXPECT_EQ(Label(app.find("PvpResult/title")).color(), test.titleColor);
        EXPECT_EQ(app.text("PvpResult/info"), localize(test.info, "Марина"));
        EXPECT_EQ(app.text("PvpResult/score"), test.score);
        EXPECT_EQ(app.sees("PvpResult/playerAnswerTime"), test.showsTimes);
        // The rating win shows no answer times, so their texts are read only where the labels are
        // expected to be visible.
        if (test.showsTimes) {
            EXPECT_EQ(app.text("PvpResult/playerAnswerTime"), localize("str_answer_for_time", "1:01"));
            EXPECT_EQ(app.text("PvpResult/enemyAnswerTime"), localize("str_answer_for_time", "0:30"));
        }
        EXPECT_EQ(app.text("PvpResult/newRaitingValue"), test.placesGained);
        EXPECT_EQ(app.sees("PvpResult/revangeButton"), test.offersRevenge);
        // Closes the window directly instead of tapping okButton, which after a win would open the
        // leaderboard and leave it under the next case.
        WinManager::instance().PullWin(false);
        app.settle();
    }
}

// The learner's stored place is out of date right after a win, so the gain must stay blank until
// the server has answered and only then be worked out.
TEST_F(DuelResultTest, AWinThatShowsByItselfWaitsForTheNewPlaceFromTheServer)
{
    sw().setOnlineRaitingPos(3);
    const ChallengePtr duel = finishedDuel(stranger("Марина"), TurnPlayer1Win);
    // Undoes the mark set by addDuel; ShowNewResults is to find this duel as new and mark it as
    // seen again.
    challengeWorker().setChellengeViewed(duel->id, false);
    PVPController::ShowNewResults();
    EXPECT_TRUE(challengeWorker().isChellengeViewed(duel->id));
    // Read before settle() gives the app time to take in the server's reply.
    EXPECT_EQ(app.text("PvpResult/newRaitingValue"), "") << "before the server has answered";
    app.settle();
    // Had the place stayed at 3, the next check could not tell a fresh place from the old one, so
    // the test stops here.
    ASSERT_NE(sw().getOnlineRaitingPos(), 3) << "the server has told the place";
    // Worked out from whatever place the server told: place 1, for example, gives 10 - 1, shown as
    // "+9".
    EXPECT_EQ(app.text("PvpResult/newRaitingValue"), "+" + toText(10 - sw().getOnlineRaitingPos()));
}

// Repeats the wait for the server along the two other ways to a result, a tapped notice and a
// tapped row in the hub. Each round starts again from the old place 3.
TEST_F(DuelResultTest, AWinOpenedFromANoticeOrTheHubAlsoWaitsForTheNewPlaceFromTheServer)
{
    // The duel was won on another device, or by the opponent's last move: the place kept here is from before.
    for (const bool fromNotice : {true, false}) {
        SCOPED_TRACE(fromNotice ? "from the notice" : "from the hub's row");
        sw().setOnlineRaitingPos(3);
        const ChallengePtr duel = finishedDuel(stranger("Марина"), TurnPlayer1Win);
        WinManager::instance().ActiveCurrent();
        app.settle();
        // Cleared only after the hub has settled with the duel counted as seen, so the result is
        // opened by the tap below and not by itself.
        challengeWorker().setChellengeViewed(duel->id, false);
        // The hub holds duel notices back; the profile, for one, does not.
        if (fromNotice) {
            UIManager::Show(WindowType::WindowTypeProfile);
            // The notice carries the duel's server id, and its goToButton has to lead to the
            // result window.
            ServerMessagePopup::push(duel->serverId, "Победа", "Марина проиграла", ServMessType::PVPEvent, 0);
        }
        app.settle();
        app.tap(fromNotice ? "ServerMessagePopup/goToButton" : "rowButton");
        ASSERT_EQ(app.currentWindow(), "PvpResult");
        EXPECT_NE(sw().getOnlineRaitingPos(), 3) << "the server has told the place";
        EXPECT_EQ(app.text("PvpResult/newRaitingValue"), "+" + toText(10 - sw().getOnlineRaitingPos()));
        app.tap("PvpResult/okButton");
        // Closing a win may leave other windows over the hub, so the test steps back until the hub
        // is current, however many there are.
        while (app.currentWindow() != "pvpChallengeWin")
            app.back();
        // Otherwise the first round's duel would still be in the controller when the second round
        // taps rowButton.
        PVPController::instance().RemoveChallenge(duel->serverId);
    }
}

// Walks through the ways out of a result in one session, so the window stack left by each step is
// the starting point of the next.
TEST_F(DuelResultTest, ClosingAWinOpensTheLeaderboardALossOnlyTakesAnOpenOneAwayARevengeChallengesAgain)
{
    // The revenge at the end challenges the opponent through the server, so she has to be a
    // registered player and not a stranger.
    const UserInfo marina = DuelSetup::registerPlayer(app, "Марина");
    WinManager& windows = WinManager::instance();
    show(finishedDuel(marina, TurnPlayer1Lose));
    app.tap("PvpResult/okButton");
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");

    // Puts the leaderboard under the result. Closing a loss must then remove it from the stack,
    // not merely uncover the hub.
    UIManager::Show(WindowType::WindowTypePvpRaiting);
    show(finishedDuel(marina, TurnPlayer1Lose));
    app.tap("PvpResult/okButton");
    EXPECT_FALSE(inStack(windows));
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");

    // A new halo is announced over the leaderboard.
    sw().setNextOreolId(2);
    show(finishedDuel(marina, TurnPlayer1Win));
    app.tap("PvpResult/okButton");
    // The halo window is on top with the leaderboard still beneath it, which is why the stack is
    // checked as well as the current window.
    EXPECT_EQ(app.currentWindow(), "getOreol");
    EXPECT_TRUE(inStack(windows));
    // Announcing the halo uses up the pending id; zero means that none is waiting.
    EXPECT_EQ(sw().getNextOreolId(), 0);
    // Clears the halo and the leaderboard down to the hub, so that the revenge starts from there.
    windows.PullAllWinButBottom(true);
    app.settle();

    show(finishedDuel(marina, TurnPlayer1Lose));
    app.tap("PvpResult/revangeButton");
    // The new challenge does not appear at once, so the app runs until some duel in the list is
    // waiting for the opponent.
    app.runUntil([&] {
        const auto& all = PVPController::instance().getAllChallenges();
        return std::ranges::any_of(all, [&](const ChallengePtr& duel) { return duel->isEnemyWaiting(); });
    });
    app.settle();
    EXPECT_EQ(app.currentWindow(), "pvpChallengeWin");
    EXPECT_TRUE(app.seesText(localize("str_pvp_waitAccept")));
}

// Inherits the start in the duel hub and adds scripted answers for one cell of a running duel.
class DuelStatTest : public DuelResultTest {
protected:
    /// Answers to the first words of the course: 'R' right, 'W' wrong, 'T' timed out.
    static std::vector<QuestionAnswer> answers(const QString& marks)
    {
        static const char* const words[] = {"dog", "house", "cat", "water", "sun", "tree", "book", "apple"};
        std::vector<QuestionAnswer> made;
        for (int n = 0; n < marks.size(); ++n) {
            // The index wraps around after eight words: the ninth mark, n = 8, uses "dog" again.
            // Lists longer than the table therefore repeat words.
            const QString id = SeriesStarter::courseWord(words[n % std::size(words)]).questionId;
            const QChar mark = marks[n];
            // An answer is right when it equals the question's own id. Wrong and timed-out answers
            // are both left empty, and only the last argument tells them apart.
            made.emplace_back(id, mark == 'R' ? id : QString(), false, 3000, 0, mark == 'T');
        }
        return made;
    }

    void compare(const QString& learner, const QString& opponent)
    {
        PVPController::instance().CreateChallenge(*Bot::getBot(), false);
        // Takes the last duel in the list as the one just created, so nothing may be added between
        // these two lines.
        const ChallengePtr duel = PVPController::instance().getAllChallenges().back();
        duel->stateType = TurnPlayer1Atack;
        // Row 1, column 3 must match the cell passed to SetChallengeInfo below, or the window
        // would show a cell without these answers.
        MapElementInfo& cell = duel->mapElements[1][3];
        cell.answersPlayer1 = answers(learner);
        cell.answersPlayer2 = answers(opponent);
        UIManager::Show<DuelStat>(WindowType::WindowTypeDuelStat)->SetChallengeInfo(duel->serverId, 1, 3);
        app.settle();
    }
};

TEST_F(DuelStatTest, TheComparisonListsTheCommonAnswersAndRedsTheLowerTally)
{
    const QString red = "<color=#FF1455FF>";
    struct Case {
        const char* learner;
        const char* opponent;
        QString tally;
        size_t rows;
    };
    // In the first case the learner has 2 right against 3, so the 2 is red. The last case is level
    // at 2/2 and expects the learner's tally in red. It also has four answers against three, and
    // only the three common ones get rows.
    const Case cases[] = {
        {"RRWW", "RRRW", red + "2</color>/3", 4},
        {"RRRW", "RWRW", "3/" + red + "2</color>", 4},
        {"RRWW", "RRW", red + "2</color>/2", 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.learner);
        compare(test.learner, test.opponent);
        EXPECT_EQ(Label(app.find("DuelStat/tally")).text(), test.tally);
        EXPECT_EQ(app.findAll("DuelStat/duelStatElem").size(), test.rows);
        app.tap("DuelStat/okButton");
    }
}

// Eleven answers a side make the list longer than its view, and the timed-out one comes last, so
// the same row serves both checks.
TEST_F(DuelStatTest, ATimedOutAnswerShowsAsSuchAndALongListScrollsToItsEnd)
{
    compare("RRRRRRRRRRT", "RRRRRRRRRRR");
    const std::vector<Node> rows = app.findAll("DuelStat/duelStatElem");
    ASSERT_EQ(rows.size(), 11u);
    const Node last = rows.back().find("playerAnswer");
    EXPECT_EQ(Label(last.find("label")).text(), localize("str_time_out"));
    EXPECT_EQ(Image(last).color(), WinManager::redColor);
    EXPECT_EQ(Image(rows.back().find("enemyAnswer")).color(), WinManager::greenColor);

    const Node scroll = app.find("DuelStat/scroll");
    // The view's lower edge: its centre less half its height, with y growing upwards.
    const double viewBottom = scroll.worldPosition().y - scroll.height() / 2;
    // Makes sure that the last row starts out of view; without this the final check could pass
    // with no scrolling at all.
    ASSERT_LT(last.worldPosition().y, viewBottom) << "the list is longer than the screen";
    // Each drag covers 0.8 of the view's height, so two move the list by up to 1.6 heights.
    for (int swipe = 0; swipe < 2; ++swipe)
        app.drag(scroll.worldPosition(), scroll.worldPosition() + Vec2{0, scroll.height() * 0.8});
    app.settle();
    // Compares the lower edge of the last answer, not its centre, so the row has to be in view
    // down to its bottom.
    EXPECT_GT(last.worldPosition().y - last.height() / 2, viewBottom);
}

} // namespace
