/*
 * Drives the window that answers a challenge, and two other duel windows, through the app's
 * interface. botChallenge makes a duel in which the bot is player 1 and the learner player 2. The
 * tests open the window by the duel's server id, tap an answer, and read the outcome from the
 * stored save, where savedStates lists duels by local id.
 */
#include "duels/PVPController.h"
#include "duels/board/PvpWin.h"
#include "duels/bot/Bot.h"
#include "duels/bot/BotSave.h"
#include "duels/matchmaking/AcceptChallengePopup.h"
#include "duels/result/DuelStat.h"
#include "engine/scene/Preferences.h"
#include "server/http/WireJson.h"
#include "storage/records/UserInfo.h"
#include "support/AppTest.h"
#include "ui/UIManager.h"

#include <nlohmann/json.hpp>

namespace {

class AcceptChallengeTest : public AppTest {
protected:
    AcceptChallengeTest() { startAsReturningLearner(); }

    /// The bot's challenge to the learner, under a name that looks like markup.
    static ChallengePtr botChallenge()
    {
        PVPController::instance().CreateChallenge(*Bot::getBot(), true);
        // Relies on the new duel standing last in the controller's list.
        const ChallengePtr duel = PVPController::instance().getAllChallenges().back();
        duel->player1Name = "<b>Bot</b>";
        return duel;
    }

    /// The state of each stored bot duel, by local id.
    static std::map<QString, int> savedStates()
    {
        std::map<QString, int> states;
        const WireJson::Json save = WireJson::parseObject(Preferences::getString(BotSave::key));
        // Reads the stored text and not the controller's duels, so a change that was never written
        // does not show here. A save without "challenges" throws.
        for (const WireJson::Json& duel : save.at("challenges"))
            states[QString::fromStdString(duel.at("id").get<std::string>())] = duel.at("stateType").get<int>();
        return states;
    }
};

TEST_F(AcceptChallengeTest, TheChallengersNameIsShownLetterForLetter)
{
    const ChallengePtr duel = botChallenge();
    AcceptChallengePopup::push()->setChallengeId(duel->serverId);
    app.waitFor("AcceptChallengePopup");
    EXPECT_EQ(app.text("AcceptChallengePopup/playerName"), "<b>Bot</b>");
    EXPECT_FALSE(app.find("AcceptChallengePopup/playerName").get("markup").toBool());
}

TEST_F(AcceptChallengeTest, TheAnswerToTheBotIsSaved)
{
    const ChallengePtr accepted = botChallenge();
    AcceptChallengePopup::push()->setChallengeId(accepted->serverId);
    app.settle();
    app.tap("AcceptChallengePopup/yesButton");
    app.settle();
    // The learner is player 2, so accepting gives the learner the first attack.
    EXPECT_EQ(savedStates()[accepted->id], int(StateType::TurnPlayer2Atack));

    const ChallengePtr declined = botChallenge();
    AcceptChallengePopup::push()->setChallengeId(declined->serverId);
    app.settle();
    app.tap("AcceptChallengePopup/noButton");
    app.settle();
    // A declined duel must leave both the save and the controller's memory.
    EXPECT_FALSE(savedStates().contains(declined->id));
    EXPECT_EQ(PVPController::instance().getChallengeById(declined->id), nullptr);
}

TEST_F(AcceptChallengeTest, WindowsForADuelThatHasGoneShowNothingOfIt)
{
    // This test makes no duel of this id, so each window has to find nothing and stay out of
    // sight.
    const int gone = 123456;
    AcceptChallengePopup::push()->setChallengeId(gone);
    app.settle();
    EXPECT_FALSE(app.sees("AcceptChallengePopup"));
    UIManager::Show<DuelStat>(WindowType::WindowTypeDuelStat)->SetChallengeInfo(gone, 1, 2);
    app.settle();
    EXPECT_FALSE(app.sees("DuelStat"));
    PvpWin::open(gone);
    app.settle();
    EXPECT_FALSE(app.sees("cell00"));
}

} // namespace
