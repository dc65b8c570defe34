/*
 * Checks how a duel record is read from JSON and written back, and what each of its two players
 * then sees in it. The fixture makes ana the current user and bo the opponent. Who counts as "me"
 * comes from sw(), so a test changes sides by setting another server user id and asking the same
 * duels again. The round trips compare whole texts, while the tests of loose and broken records
 * start from a valid written record and alter single fields by JSON patches.
 */
#include "duels/model/ChallengesInfo.h"

#include "app/base/ConfigManager.h"
#include "storage/DBController.h"
#include "support/SceneTest.h"

#include <nlohmann/json.hpp>

using enum StateType;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

namespace {

class ChallengesInfoTest : public SceneTest {
protected:
    static constexpr int ana = 7;
    static constexpr int bo = 9;

    ChallengesInfoTest()
    {
        Scene::add<DBController>()->Init();
        sw().setServerUserId(ana);
    }

    static ChallengesInfo duelIn(StateType state)
    {
        ChallengesInfo duel(false);
        duel.player1ServId = ana;
        duel.player2ServId = bo;
        duel.stateType = state;
        return duel;
    }

    /// Reads a waiting duel to which a JSON patch was applied.
    static std::optional<ChallengesInfo> readPatched(const std::string& operations)
    {
        // Operations joined by commas become one patch array; an empty string gives [] and leaves
        // the record as it was written.
        const Json record = duelIn(TurnAcceptWait).toDictionary().patch(Json::parse('[' + operations + ']'));
        return ChallengesInfo::fromDictionary(record);
    }

    static std::string set(const std::string& path, const std::string& value)
    {
        // The value is pasted in as raw JSON, so a string needs quotes of its own. On an object
        // member, add replaces a present value or creates a missing one, which is how older field
        // names get into a record.
        return R"({"op":"add","path":"/)" + path + R"(","value":)" + value + '}';
    }

    // The target must exist: patch() itself throws when it removes a missing member, and
    // EXPECT_ANY_THROW would then pass before fromDictionary is reached.
    static std::string without(const std::string& path) { return R"({"op":"remove","path":"/)" + path + "\"}"; }
};

/// Every value differs, so that two crossed fields show.
const QString commonPart =
    R"({"id":"abcdefghijkl","serverId":3,"player1ServId":7,"player1Id":"","player1Name":"\u0410na",)"
    R"("player1Avatar":"otter","player1Lvl":11,"player1Oreol":1,"player1Learned":12,"player1Raiting":13,)"
    R"("player1ExamCount":14,"player1Course":5,"player2ServId":9,"player2Id":"","player2Name":"Bo",)"
    R"("player2Avatar":"fox","player2Lvl":21,"player2Oreol":2,"player2Learned":22,"player2Raiting":23,)"
    R"("player2ExamCount":24,"player1Rank":"","player2Rank":"","quizType":3,"isOfflinePvp":%1,"stateType":4,)"
    R"("experiense1":0,"lastChangeTime":"5/3/2024 14:07:09","offlineAnswers":[{"answer":"","questionId":"w1",)"
    R"("isTimeOut":true,"useHint":false,"spentTime":900,"errorCount":1}],)";

TEST_F(ChallengesInfoTest, ARatingBattleIsWrittenAsItWasRead)
{
    const QString text = commonPart.arg("true") + R"("pvpRightAnswersCountPlayer1":6,"pvpRightAnswersCountPlayer2":8})";
    const ChallengesInfo battle = ChallengesInfo::fromString(text).value();
    EXPECT_EQ(battle.ToString(), text);
    EXPECT_EQ(battle.lastChangeTime, DateTime(2024, 3, 5, 14, 7, 9));

    const UserInfo enemy = battle.getEnemyUser();
    EXPECT_EQ(std::tie(enemy.serverId, enemy.playerName, enemy.userAvatar, enemy.level, enemy.OreolId,
                       enemy.learned_words, enemy.raitingOnlinePvpPos, enemy.examCount, enemy.pvpRightAnswersCount),
              std::tuple(bo, "Bo", "fox", 21, 2, 22, 23, 24, 8));
    // From bo's side the roles swap: his 8 right answers are the player's score and ana's 6 the
    // enemy's.
    sw().setServerUserId(bo);
    EXPECT_EQ(std::tuple(battle.enemyName(), battle.scorePlayer(), battle.scoreEnemy()), std::tuple("Аna", 8, 6));
}

TEST_F(ChallengesInfoTest, ADuelIsWrittenAsItWasRead)
{
    QString text = commonPart.arg("false") + R"("turnPlayer1":3,"turnPlayer2":2,"scorePlayer1":70,"scorePlayer2":35,)"
                                             R"("answerTimePlayer1":100,"answerTimePlayer2":200,"experiense2":0,)";
    // Six marks for each player: mark 7 gives isPlayer2WinTurn1 with the value 2.
    for (int mark = 0; mark < 12; ++mark)
        text += formatText(R"("isPlayer{0}WinTurn{1}":{2},)", mark / 6 + 1, mark % 6, mark % 5);
    QStringList cells;
    // Row by row, four rows of six: cell 13 is i 2, j 1. playerId alternates between text and
    // null, as both must be written back unchanged.
    for (int cell = 0; cell < 24; ++cell) {
        cells << formatText(R"({"i":{0},"j":{1},"state":2,"diff":4,"playerServId":9,"playerId":{2},"gameType":3,)"
                            R"("towerAtaks":1,"answersPlayer1":[],"answersPlayer2":[]})",
                            cell / 6, cell % 6, cell % 2 ? "null" : R"("kept")");
    }
    text += R"("mapElementsInfos":[)" + cells.join(',') + R"(],"messages":[]})";
    EXPECT_EQ(ChallengesInfo::fromString(text).value().ToString(), text);
}

TEST_F(ChallengesInfoTest, OlderAndLooserRecordsAreRead)
{
    const ChallengesInfo oldest = readPatched(without("isOfflinePvp") + ',' + set("player1Raiting", "5")).value();
    EXPECT_EQ(std::tie(oldest.isOfflinePvp, oldest.player1Raiting), std::tuple(true, 0));
    // The present player1ExamCount, 9, wins over the 7 under the other name; below, with
    // player2ExamCount gone, the 4 is taken instead.
    EXPECT_EQ(readPatched(set("player1RepeateCount", "7") + ',' + set("player1ExamCount", "9"))->player1ExamCount, 9);
    EXPECT_EQ(readPatched(without("player2ExamCount") + ',' + set("player2DoubleRepeateCount", "4"))->player2ExamCount,
              4);
    EXPECT_EQ(readPatched(set("scorePlayer1", R"("35")"))->scorePlayer1, 35);
    EXPECT_EQ(readPatched(set("scorePlayer1", "35.0"))->scorePlayer1, 35);
    EXPECT_EQ(readPatched(set("player1Name", "null"))->player1Name, "");
    EXPECT_EQ(readPatched(set("lastChangeTime", R"("2024-03-05")"))->lastChangeTime, Clock::utcNow());
    EXPECT_EQ(readPatched("")->serverId, 0);
    // With -1 as the second player, the stored serverId 0 is replaced by a number from a billion
    // up.
    EXPECT_GE(readPatched(set("player2ServId", "-1"))->serverId, 1'000'000'000);

    // The difficulty 9 is read as 6, and the score then comes from the price loaded for 6, which
    // is 60.
    ConfigManager::instance().loadConstants(R"({"constants": {"cells_price_6": 60}})");
    const MapElementInfo tower =
        readPatched(set("mapElementsInfos/0/diff", "9") + ',' + set("mapElementsInfos/0/state", "1"))
            ->mapElements[0][0];
    EXPECT_EQ(std::tuple(tower.diff(), tower.score()), std::tuple(6, 60));
    EXPECT_EQ(tower.ToDictionary()["gameType"], 2);
}

TEST_F(ChallengesInfoTest, ABrokenRecordIsNeverHalfRead)
{
    // Failure has two forms: these two inputs yield an empty optional, whereas the damage listed
    // below throws. A caller must be ready for both.
    EXPECT_FALSE(ChallengesInfo::fromString("[]"));
    EXPECT_FALSE(readPatched(without("mapElementsInfos")));
    // The map needs each of its 24 cells exactly once. Moving the first cell to j 1 doubles 0,1
    // and leaves 0,0 empty; i 4 and j -1 lie outside the board. stateType 9 is one past
    // TurnCurrent, which is 8.
    for (const std::string& damage :
         {without("player2Lvl"), without("isPlayer2WinTurn5"), without("mapElementsInfos/23"),
          without("mapElementsInfos/0/playerId"), set("mapElementsInfos/0/j", "1"), set("mapElementsInfos/0/i", "4"),
          set("mapElementsInfos/0/j", "-1"), set("mapElementsInfos/0/state", "4"), set("mapElementsInfos", "{}"),
          set("turnPlayer1", "[]"), set("stateType", "9")})
        EXPECT_ANY_THROW(readPatched(damage)) << damage;
}

TEST_F(ChallengesInfoTest, EachSideSeesItsOwnTurnsAndWins)
{
    // One letter for each state, in the order of their numbers.
    const auto statesWhere = [](bool (ChallengesInfo::*holds)() const) {
        std::string row;
        for (int state = 0; state <= int(TurnCurrent); ++state)
            row += (duelIn(StateType(state)).*holds)() ? 'x' : '.';
        return row;
    };
    EXPECT_EQ(statesWhere(&ChallengesInfo::isCurrent), "xxxx..x.x");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isMyTurn), "x.x......");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isIDeffence), "..x......");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isEnemyWaiting), "......x..");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isWin), ".....x...");
    // For bo the states 0 and 1, 2 and 3, 4 and 5 trade places. State 6 has no such partner: it is
    // bo's turn, and ana sees it as isEnemyWaiting.
    sw().setServerUserId(bo);
    EXPECT_EQ(statesWhere(&ChallengesInfo::isMyTurn), ".x.x..x..");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isIDeffence), "...x.....");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isEnemyWaiting), ".........");
    EXPECT_EQ(statesWhere(&ChallengesInfo::isWin), "....x....");
}

TEST_F(ChallengesInfoTest, TheLearnersQuestionsAreListedOnceEach)
{
    const auto answerTo = [](const char* word) { return QuestionAnswer(word, word, false, 0, 0); };
    ChallengesInfo duel = duelIn(TurnPlayer1Win);
    // Here a stands in two cells, and b in a cell and among the offline answers, yet each is
    // listed once. Player 2's word stays out because ana is player 1.
    duel.mapElements[1][0].answersPlayer1 = {answerTo("b"), answerTo("a")};
    duel.mapElements[0][5].answersPlayer1 = {answerTo("a")};
    duel.mapElements[0][0].answersPlayer2 = {answerTo("theirs")};
    duel.AddOfflineAnswers({answerTo("c"), answerTo("b")});
    EXPECT_THAT(duel.getAllQuestions(), ElementsAre("a", "b", "c"));
}

TEST_F(ChallengesInfoTest, OwnTurnsComeFirstAndUnansweredInvitationsLast)
{
    std::vector<ChallengesInfo> duels;
    for (const StateType state : {TurnPlayer1Atack, TurnAcceptWait, TurnPlayer2Atack, TurnPlayer1Deffence,
                                  TurnAcceptWait, TurnPlayer2Deffence}) {
        duels.push_back(duelIn(state));
        duels.back().id = toText(duels.size());
        // Time passes between the duels so that no two tie; std::ranges::sort is not stable and
        // could put equal ones either way round.
        runFor(1);
    }
    std::ranges::sort(duels, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    QString order;
    for (const ChallengesInfo& duel : duels)
        order += duel.id;
    // 4 and 1 are ana's turns, 6 and 3 bo's, 5 and 2 the invitations; within each pair the later
    // duel comes first.
    EXPECT_EQ(order, "416352");
}

} // namespace
