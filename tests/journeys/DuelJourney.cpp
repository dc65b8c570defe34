#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/rules/DuelRules.h"
#include "duels/tutorial/DuelTutorial.h"
#include "engine/core/Clock.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "ui/WinManager.h"

#include <QRegularExpression>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class DuelJourney : public AppTest {
protected:
    DuelJourney()
    {
        app.seedReturningLearner();
        app.seed([] { tw().setStep(TutorialSiries::OnLinePVP, 0); });
    }

    void openHub()
    {
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
        app.tap("duelsButton");
    }

    void goOnInTutorial(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            app.waitFor("Tutorial/tapBtn");
            app.tap("Tutorial/tapBtn");
        }
    }

    ChallengePtr botDuel() const
    {
        for (const ChallengePtr& duel : PVPController::instance().getAllChallenges()) {
            if (Bot::isBot(*duel))
                return duel;
        }
        return nullptr;
    }

    /// The first cell on which the learner can start the move that is due, as the board shows it.
    QString cellToPlay() const
    {
        const ChallengePtr duel = botDuel();
        for (int i = 0; i < ChallengesInfo::rows; ++i) {
            for (int j = 0; j < ChallengesInfo::columns; ++j) {
                const DuelMove move = DuelRules::moveOn(*duel, i, j);
                if (move.questionCount > 0)
                    return formatText("pvpWin/cell{0}{1}", i, j);
            }
        }
        throw std::runtime_error("No cell can be played");
    }

    /// One move on the open board: the series, then the statistics after a defence.
    void playMove(const std::set<int>& wrong = {})
    {
        if (app.currentWindow() == "Tutorial")
            app.tap("Tutorial/tapBtn");
        app.tap(cellToPlay());
        if (app.currentWindow() == "TwoBtnPopUp")
            app.tap("TwoBtnPopUp/okButton");
        player.finishSeries(wrong);
        if (app.currentWindow() == "DuelStat")
            app.tap("DuelStat/okButton");
    }

    /// The bot takes hours; the learner leaves the app meanwhile.
    void waitForTheBot()
    {
        const auto botHasMoved = [&] { return botDuel()->isMyTurn() || !botDuel()->isCurrent(); };
        if (botHasMoved())
            return;
        app.setFocused(false);
        app.runFor(1);
        Clock::setVirtualTime(Clock::now().addSeconds(5 * secondsPerHour));
        app.setFocused(true);
        app.runUntil(botHasMoved);
    }

    static constexpr int secondsPerHour = 3600;
    ExercisePlayer player{app};
};

TEST_F(DuelJourney, ANewcomerLearnsDuelsAndBeatsTheBotAcrossARestart)
{
    app.start();
    openHub();
    app.type("nameInput", "Лена");
    app.tap("SetPlayerNamePopup/okButton");
    app.tap("avatars/avatar_cat");
    app.tap("AvatarChoiseWin/okButton");
    EXPECT_EQ(sw().getPlayerName(), "Лена");
    EXPECT_EQ(sw().getPlayerAvatar(), "avatar_cat");

    // The tutorial walks through a match with a random player, and then hands over to the bot.
    goOnInTutorial(2);
    app.tap("randomButton");
    app.runUntil([] { return DuelTutorial::isAt(DuelTutorial::Step::SendChallenge); });
    app.waitFor("Tutorial/hand");
    app.tap("PlayerFound/okButton");
    goOnInTutorial(1);
    app.runUntil([&] { return DuelTutorial::isAt(DuelTutorial::Step::OpenDuel); }, 120);
    app.waitFor("Tutorial/hand");
    app.tapText(Bot::getBot()->playerName);
    goOnInTutorial(3);
    EXPECT_TRUE(DuelTutorial::isAt(DuelTutorial::Step::Defend));

    // The bot attacked first; the learner defends by tapping the attacked cell.
    app.tapAt(WinManager::instance().findWindowInStack<PvpWin>()->getActiveMapElementPosition());
    app.settle();
    player.finishSeries();
    app.tap("DuelStat/okButton");
    EXPECT_TRUE(DuelTutorial::isComplete());
    playMove();

    const QString duelId = botDuel()->id;
    const ChallengesInfo beforeRestart = *botDuel();
    app.restart();
    openHub();
    ASSERT_TRUE(botDuel());
    EXPECT_EQ(botDuel()->id, duelId);
    EXPECT_TRUE(botDuel()->IsEqual(beforeRestart));

    bool theBotEndedIt = false;
    for (int moves = 0; botDuel()->isCurrent() && moves < 20; ++moves) {
        waitForTheBot();
        theBotEndedIt = !botDuel()->isCurrent();
        if (theBotEndedIt)
            break;
        if (app.currentWindow() != "pvpWin")
            app.tapText(Bot::getBot()->playerName);
        playMove();
    }
    ASSERT_FALSE(botDuel()->isCurrent());
    // The bot may have made the last move while the board was open: the result waits for the map.
    while (app.currentWindow() == "pvpWin" || app.currentWindow() == "pvpChallengeWin")
        app.tap(app.currentWindow() + "/backButton");
    app.waitFor("PvpResult");
    // Whoever made the last move, the result is the learner's to see once, and a win counts once.
    EXPECT_EQ(sw().getPvPVins(), botDuel()->isWin() ? 1 : 0);
    app.tap("PvpResult/okButton");
    app.restart();
    EXPECT_NE(app.currentWindow(), "PvpResult");
    EXPECT_EQ(sw().getPvPVins(), botDuel()->isWin() ? 1 : 0);

    // The hub, the tutorial and the first confirmed player are counted once; the bot's duel round by round.
    for (const char* once : {"first_chess_tap", "Challenge_first_tap", "Vesk_chess_start"})
        EXPECT_THAT(app.sentEvents(once), ElementsAre("")) << once;
    EXPECT_THAT(app.sentEvents("new_chess_request"), ElementsAre("day_number=int:0"));
    const QStringList turns = app.sentEvents("Vesk_chess_turn");
    EXPECT_FALSE(turns.isEmpty());
    for (const QString& turn : turns)
        EXPECT_TRUE(QRegularExpression("^step_id=int:[0-9]+$").match(turn).hasMatch()) << qPrintable(turn);
    EXPECT_TRUE(app.sentEvents("turn_base_start").isEmpty());
    // Only a round of the learner's own that ends the duel tells how it ended.
    EXPECT_THAT(app.sentEvents("Vesk_chess_finish"), SizeIs(theBotEndedIt ? 0 : 1));
    EXPECT_THAT(app.sentEvents("turn_base_end"), SizeIs(botDuel()->isWin() ? 1 : 0));
}

} // namespace
