/*
 * Plays whole question series through the interface and checks what they leave behind: the rating
 * course, the learner's record, the state of the battle and the analytics events. A test starts a
 * series through PVPController or QuestionSireesManager, lets the ExercisePlayer answer it, and
 * then reads sw(), the controller and the event log. The numbers given to finishSeries are those
 * of the answers to get wrong. Duels are changed through the pointer the controller hands out, so
 * a series started by the duel's id works on the changed state.
 */
#include "duels/PVPController.h"
#include "duels/bot/Bot.h"
#include "duels/rules/DuelRules.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/SeriesStarter.h"

using enum GameType;
using testing::ElementsAre;

namespace {

/// The rating and duel series, played by taps on a running app whose learner has a server user.
class CompetitiveSeriesTest : public AppTest {
protected:
    CompetitiveSeriesTest()
    {
        app.seedReturningLearner();
        app.startInDuelHub();
        // The server user is assigned some time after the start, and the tests need it before they
        // create a battle.
        app.runUntil([] { return sw().getServerId() > 0; });
    }

    static std::set<int> firstAnswers(int count)
    {
        std::set<int> numbers;
        for (int n = 1; n <= count; ++n)
            numbers.insert(n);
        return numbers;
    }

    static UserInfo opponentWithRecord(int rightAnswers, GameType type)
    {
        UserInfo opponent;
        opponent.serverId = 4242;
        opponent.playerName = "Марина";
        opponent.userAvatar = "avatar_fox";
        opponent.pvpRightAnswersCount = rightAnswers;
        opponent.raitingPvpType = type;
        return opponent;
    }

    /// A bot duel with the learner to move; the learner is player 1.
    ChallengePtr botDuel()
    {
        PVPController::instance().CreateChallenge(*Bot::getBot(), false);
        const ChallengePtr duel = PVPController::instance().getAllChallenges().back();
        // A fresh challenge to the bot still waits to be accepted, so the state is set by hand to
        // give the learner the move.
        duel->stateType = StateType::TurnPlayer1Atack;
        return duel;
    }

    ExercisePlayer player{app};
};

TEST_F(CompetitiveSeriesTest, TheCourseTestChangesTheRatingCourseAtFourRightAnswersOfFive)
{
    for (const auto [wrong, changes] : {std::pair{4, true}, {5, false}}) {
        SCOPED_TRACE(wrong);
        // Set anew in each pass, because the first one leaves the learner on course 2.
        sw().setRatingCourseNumber(1);
        QuestionSireesManager::create()->StartChangeCourseSession(2);
        player.finishSeries(firstAnswers(wrong));
        app.waitFor("TextPopUp");
        EXPECT_EQ(app.text("TextPopUp/title"),
                  localize(changes ? "str_congratulations" : "str_course_not_changed_title").toUpper());
        EXPECT_EQ(sw().getRatingCourseNumber(), changes ? 2 : 1);
        app.tap("TextPopUp/okButton");
        app.settle();
        EXPECT_NE(app.currentWindow(), "Loader");
    }
    // The event is sent in both passes, with the course that was tried for, whether or not the
    // change was granted.
    EXPECT_THAT(app.sentEvents("change_course"), ElementsAre("chapter=QString:2", "chapter=QString:2"));
}

TEST_F(CompetitiveSeriesTest, ARatingBattleLevelWithTheRecordIsWonAndHasOneHint)
{
    PVPController::instance().CreateOfflinePvp(opponentWithRecord(7, GameTypeKeyboard));
    app.waitFor("hintButton");
    EXPECT_EQ(app.text("hintButton/badge/count"), "1");
    player.takeHint();
    player.answer();
    player.word();
    // Passes if the badge is gone or shows 0. The order matters: the count is read only while the
    // badge is visible.
    EXPECT_FALSE(app.sees("hintButton/badge") && app.text("hintButton/badge/count") != "0");
    // Three wrong answers leave 7 right ones, level with the opponent's record of 7, and a draw
    // counts as a win for the learner.
    player.finishSeries({1, 2, 3});
    app.waitFor("PvpResult");
    const ChallengePtr battle = PVPController::instance().getAllChallenges().back();
    EXPECT_EQ(battle->pvpRightAnswersCountPlayer1, 7);
    EXPECT_EQ(battle->stateType, StateType::TurnPlayer1Win);
    EXPECT_EQ(sw().getPvpRightAnswersCoint(), 7);
    EXPECT_EQ(sw().getRaitingPvpType(), GameTypeKeyboard);

    const char* const mode = "mode_id=QString:keyboardMode";
    EXPECT_THAT(app.sentEvents("raiting_battle_start"), ElementsAre(QString("rating_course_number=int:1, ") + mode));
    EXPECT_THAT(app.sentEvents("first_rating_start"), ElementsAre("rating_course=int:1"));
    EXPECT_THAT(app.sentEvents("raiting_battle_end"),
                ElementsAre(QString("rating_course_number=int:1, ") + mode + ", end_stat=QString:win"));
    EXPECT_THAT(app.sentEvents("Challenge_Raiting_ended"),
                ElementsAre(QString(mode) + ", end_status=QString:TurnPlayer1Win"));
    EXPECT_THAT(app.sentEvents("first_rating_finish"), ElementsAre("course=int:1, end_state=QString:TurnPlayer1Win"));
}

TEST_F(CompetitiveSeriesTest, ARecordRunStoresTheRecordAndShowsNoResult)
{
    sw().setRaitingPvpType(GameTypeVariants);
    QuestionSireesManager::create()->StartUpdateOfflinePVPQuestionsSession();
    player.finishSeries({4});
    app.settle();
    // One wrong answer, the fourth, leaves 9 right ones as the new record.
    EXPECT_EQ(sw().getPvpRightAnswersCoint(), 9);
    EXPECT_FALSE(app.sees("PvpResult"));
    EXPECT_TRUE(PVPController::instance().getPastChallenges().empty());
}

TEST_F(CompetitiveSeriesTest, ADefenceAsksTheAttackersWordsInTheirOrder)
{
    const ChallengePtr duel = botDuel();
    duel->stateType = StateType::TurnPlayer1Deffence;
    MapElementInfo& cell = duel->mapElements[1][2];
    cell.state = MapElemState::MapElemAttacked;
    // A peer's type that a duel cannot play is asked as a translation choice.
    cell.setGameType(GameTypeSort);
    // The words are in neither alphabetical nor reverse order, so a sorted series would show in
    // the comparison.
    const std::vector<QString> words{"dog", "house", "cat"};
    std::vector<QuestionAnswer> attack;
    for (const QString& english : words) {
        const QString id = SeriesStarter::courseWord(english).questionId;
        attack.emplace_back(id, id, false, 3000, 0);
    }
    cell.answersPlayer2 = attack;

    // The length and the words both come from the attack, and 1, 2 names the cell prepared above.
    // The cell has to be filled before this call, since the session starts at once.
    QuestionSireesManager::create()->StartPVPSession(duel->id, int(attack.size()), 1, 2, attack);
    EXPECT_EQ(app.currentWindow(), "firstTypeQuizWin");
    std::vector<QString> asked;
    // The size limit ends the loop even if the series should run longer than the attack.
    while (player.isPlaying() && asked.size() < words.size()) {
        asked.push_back(player.word().questionId);
        player.answer();
    }
    std::vector<QString> expected;
    for (const QuestionAnswer& answer : attack)
        expected.push_back(answer.questionId);
    EXPECT_EQ(asked, expected);
}

TEST_F(CompetitiveSeriesTest, AnAttackHasOneHintForTheWholeTurn)
{
    const ChallengePtr duel = botDuel();
    duel->mapElements[1][2].setGameType(GameTypeKeyboard);
    const auto turn = QuestionSireesManager::create();
    // Without a list of words the session is an attack of 4 questions. The manager is kept in a
    // variable because the hint count is asked of this very session.
    turn->StartPVPSession(duel->id, 4, 1, 2, std::nullopt);
    app.waitFor("hintButton");
    EXPECT_EQ(turn->hintCount(), 1);
    player.takeHint();
    EXPECT_EQ(turn->hintCount(), 0);
}

} // namespace
