/*
 * Checks how PVPController::AddChallenge decides between adding, replacing and removing an entry.
 * Battles without a server number are matched by their local id, and a numbered copy takes over
 * the local entry with the same id. The list sizes are compared with a count taken beforehand, so
 * duels already present do not disturb the tests.
 */
#include "duels/PVPController.h"
#include "support/AppTest.h"

namespace {

class DuelControllerTest : public AppTest {
protected:
    DuelControllerTest() { startAsReturningLearner(); }

    static PVPController& controller() { return PVPController::instance(); }

    static ChallengesInfo ratingBattle(const QString& id)
    {
        ChallengesInfo battle(true);
        battle.id = id;
        return battle;
    }
};

TEST_F(DuelControllerTest, UnnumberedBattlesAreMatchedByTheirLocalId)
{
    PVPController& duels = controller();
    const size_t before = duels.getAllChallenges().size();
    // Neither battle has a server number yet. If they were matched by that alone, the second would
    // replace the first.
    duels.AddChallenge(ratingBattle("battleA"));
    duels.AddChallenge(ratingBattle("battleB"));
    ASSERT_EQ(duels.getAllChallenges().size(), before + 2);

    // A newer copy of one battle replaces that battle only.
    ChallengesInfo answered = ratingBattle("battleA");
    answered.stateType = StateType::TurnPlayer1Lose;
    duels.AddChallenge(answered);
    EXPECT_EQ(duels.getAllChallenges().size(), before + 2);
    EXPECT_EQ(duels.getChallengeById("battleA")->stateType, StateType::TurnPlayer1Lose);
    EXPECT_EQ(duels.getChallengeById("battleB")->stateType, StateType::TurnCurrent);

    // The server's numbered copy takes the place of the local one.
    answered.serverId = 555;
    duels.AddChallenge(answered);
    EXPECT_EQ(duels.getAllChallenges().size(), before + 2);
    // The size is unchanged, so 555 must now sit on the entry that was battleA, and battleB must
    // be untouched.
    ASSERT_NE(duels.getChallengeByServerId(555), nullptr);
    EXPECT_EQ(duels.getChallengeByServerId(555)->id, "battleA");
    EXPECT_NE(duels.getChallengeById("battleB"), nullptr);
}

TEST_F(DuelControllerTest, ADeclinedDuelLeavesTheListAndAnUnknownOneIsNotAdded)
{
    PVPController& duels = controller();
    ChallengesInfo duel(false);
    duel.id = "duelC";
    duel.serverId = 777;
    duels.AddChallenge(duel);
    ASSERT_NE(duels.getChallengeByServerId(777), nullptr);
    const size_t withDuel = duels.getAllChallenges().size();

    // Adding a known duel in the declined state works as a removal, hence one entry fewer.
    duel.stateType = StateType::TurnDeclined;
    duels.AddChallenge(duel);
    EXPECT_EQ(duels.getChallengeByServerId(777), nullptr);
    EXPECT_EQ(duels.getAllChallenges().size(), withDuel - 1);

    ChallengesInfo stranger(false);
    stranger.id = "duelD";
    stranger.serverId = 778;
    stranger.stateType = StateType::TurnDeclined;
    // The same state for an unknown duel leaves the list alone: nothing to remove, and nothing is
    // added.
    duels.AddChallenge(stranger);
    EXPECT_EQ(duels.getChallengeByServerId(778), nullptr);
    EXPECT_EQ(duels.getAllChallenges().size(), withDuel - 1);
}

} // namespace
