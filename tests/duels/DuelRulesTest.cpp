/*
 * Tests the duel rules without any windows, by playing whole duels move by move. Each move asks
 * DuelRules::moveOn what a cell allows, makes that many answers and hands them to applySeries,
 * which updates the duel until it is no longer current. One test plays many random games and sends
 * duels through JSON on the way; the other fixes the answer times to see whom they are credited to
 * and how they settle a level score. All randomness comes from fixed seeds.
 */
#include "duels/rules/DuelRules.h"

#include "engine/core/Random.h"
#include "storage/DBController.h"
#include "support/SceneTest.h"

#include <nlohmann/json.hpp>

#include <random>

using enum StateType;

namespace {

class DuelRulesTest : public SceneTest {
protected:
    static constexpr int ana = 7;
    static constexpr int bo = 9;

    DuelRulesTest()
    {
        Scene::add<DBController>()->Init();
        // Makes ana the app's own user, the same id that newDuel gives to player 1.
        sw().setServerUserId(ana);
    }

    static ChallengesInfo newDuel()
    {
        ChallengesInfo duel(false);
        duel.id = "duel";
        duel.serverId = 5;
        duel.player1ServId = ana;
        duel.player2ServId = bo;
        duel.stateType = TurnPlayer1Atack;
        duel.mapElements = DuelRules::createMapDisposal(ana, bo);
        return duel;
    }

    // Makes `count` answers, about two in three of them right. With millisecondsEach at 0 each
    // time is random, from 500 to 9,499 ms; a positive value is used for every answer instead.
    static std::vector<QuestionAnswer> answers(int count, std::mt19937& random, int millisecondsEach = 0)
    {
        std::vector<QuestionAnswer> made;
        for (int n = 0; n < count; ++n) {
            const QString word = "w" + QString::number(random() % 50);
            // "x" can never be right by chance, because every word made above begins with "w".
            const bool right = random() % 3 != 0;
            const int time = millisecondsEach > 0 ? millisecondsEach : int(500 + random() % 9000);
            made.emplace_back(word, right ? word : QString("x"), false, time, 0);
        }
        return made;
    }

    /// Every cell on which the side to move can start a move.
    static std::vector<std::pair<int, int>> legalCells(const ChallengesInfo& duel)
    {
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < ChallengesInfo::rows; ++i) {
            for (int j = 0; j < ChallengesInfo::columns; ++j) {
                // A question count of zero is how moveOn says that the side to move cannot play
                // this cell.
                if (DuelRules::moveOn(duel, i, j).questionCount > 0)
                    cells.emplace_back(i, j);
            }
        }
        return cells;
    }

    /// Plays one legal move for the side to move; a defence repeats the attacker's words.
    static void playRandomMove(ChallengesInfo& duel, std::mt19937& random)
    {
        const auto cells = legalCells(duel);
        // A duel that is still current must offer a move. The whole duel is printed on failure,
        // since the random game is hard to picture otherwise.
        ASSERT_FALSE(cells.empty()) << duel.ToString().toStdString();
        const auto [i, j] = cells[random() % cells.size()];
        const DuelMove move = DuelRules::moveOn(duel, i, j);
        std::vector<QuestionAnswer> made = answers(move.questionCount, random);
        // Takes over the ids of the questions the move prescribes. Where it prescribes none, the
        // loop does nothing and the random words stay.
        for (std::size_t n = 0; n < move.questions.size() && n < made.size(); ++n)
            made[n].questionId = move.questions[n].questionId;
        DuelRules::applySeries(duel, i, j, made);
    }
};

TEST_F(DuelRulesTest, RandomLegalGamesEndInTimeAndSurviveEveryTripThroughJson)
{
    constexpr int games = 2000;
    // A trip through JSON costs far more than a move; these games take one after every move, the rest at the end.
    constexpr int gamesReadAfterEachMove = 40;
    constexpr int readEveryNthGame = 10;
    // Writes the duel, reads it back and compares both the objects and their JSON, so a field that
    // only one comparison covers is still checked. The duel is then replaced by the copy, and
    // later moves are played on what was read.
    const auto survivesJson = [](ChallengesInfo& duel) {
        const nlohmann::ordered_json written = duel.toDictionary();
        const std::optional<ChallengesInfo> read = ChallengesInfo::fromDictionary(written);
        ASSERT_TRUE(read);
        ASSERT_TRUE(read->IsEqual(duel));
        ASSERT_EQ(read->toDictionary(), written);
        duel = *read;
    };
    std::mt19937 random(20270310);
    for (int game = 0; game < games; ++game) {
        SCOPED_TRACE(game);
        // Seeded before newDuel, so that whatever the board and the rules draw from Random repeats
        // from run to run.
        Random::seed(random());
        ChallengesInfo duel = newDuel();
        for (int moves = 0; duel.isCurrent(); ++moves) {
            // Stops a game that would never end. `moves` counts the moves already played, so one
            // more may still start at exactly the limit.
            ASSERT_LE(moves, 4 * ChallengesInfo::markedTurns);
            ASSERT_NO_FATAL_FAILURE(playRandomMove(duel, random));
            if (game < gamesReadAfterEachMove)
                ASSERT_NO_FATAL_FAILURE(survivesJson(duel));
        }
        // With 2,000 games this checks 200 finished duels.
        if (game % readEveryNthGame == 0)
            ASSERT_NO_FATAL_FAILURE(survivesJson(duel));
        EXPECT_LE(duel.turnPlayer1, ChallengesInfo::markedTurns);
        EXPECT_LE(duel.turnPlayer2, ChallengesInfo::markedTurns);
        // A game that has ended must have a winner; no other final state is accepted.
        EXPECT_TRUE(duel.stateType == TurnPlayer1Win || duel.stateType == TurnPlayer1Lose);
    }
}

TEST_F(DuelRulesTest, AnswerTimesGoToTheSideThatMovedAndBreakATie)
{
    std::mt19937 random(7);
    // Both sides answer everything wrongly, so that the score stays level; player 1 is the slower.
    for (const auto [firstMs, secondMs, firstWins] : {std::tuple{900, 400, false}, {400, 900, true}}) {
        ChallengesInfo duel = newDuel();
        while (duel.isCurrent()) {
            // Read before applySeries, which may pass the turn to the other side and so change the
            // state.
            const bool firstMoves = duel.stateType == TurnPlayer1Atack || duel.stateType == TurnPlayer1Deffence;
            const auto cells = legalCells(duel);
            ASSERT_FALSE(cells.empty());
            const auto [i, j] = cells.front();
            const DuelMove move = DuelRules::moveOn(duel, i, j);
            std::vector<QuestionAnswer> made = answers(move.questionCount, random, firstMoves ? firstMs : secondMs);
            // Overwrites the random answers with a wrong one and leaves their times alone.
            for (QuestionAnswer& answer : made)
                answer.answer = "x";
            const int before = firstMoves ? duel.answerTimePlayer1 : duel.answerTimePlayer2;
            const int otherBefore = firstMoves ? duel.answerTimePlayer2 : duel.answerTimePlayer1;
            DuelRules::applySeries(duel, i, j, made);
            // Times add up over the duel: a series of 3 questions at 900 ms would raise the
            // mover's total by 2,700. The other side's total must not move.
            EXPECT_EQ(firstMoves ? duel.answerTimePlayer1 : duel.answerTimePlayer2,
                      before + move.questionCount * (firstMoves ? firstMs : secondMs));
            EXPECT_EQ(firstMoves ? duel.answerTimePlayer2 : duel.answerTimePlayer1, otherBefore);
        }
        EXPECT_EQ(duel.scorePlayer1, duel.scorePlayer2);
        // With the score level, the quicker side wins: 900 ms against 400 makes player 1 lose, and
        // the swapped pair makes them win.
        EXPECT_EQ(duel.stateType, firstWins ? TurnPlayer1Win : TurnPlayer1Lose);
    }
}

} // namespace
