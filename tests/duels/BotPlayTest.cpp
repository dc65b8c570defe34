/*
 * Checks the bot's side of a duel: which words it answers when it defends, and that saving its
 * duels keeps those already stored. The first test builds a duel by hand, lets DuelRules play the
 * learner's attack and asks BotPlay for the reply. The second writes through a BotSave that has
 * loaded nothing and reads the stored text back.
 */
#include "duels/bot/BotPlay.h"
#include "duels/bot/BotSave.h"
#include "duels/rules/DuelRules.h"
#include "engine/scene/Preferences.h"
#include "server/http/WireJson.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppTest.h"
#include "support/SceneTest.h"

#include <nlohmann/json.hpp>

namespace {

using BotSaveTest = SceneTest;

class BotPlayTest : public AppTest {
protected:
    BotPlayTest() { startAsReturningLearner(); }

    static std::vector<QuestionAnswer> rightAnswersTo(const std::vector<Question>& words)
    {
        std::vector<QuestionAnswer> made;
        // Giving a word's own id as the answer makes it a right one.
        for (const Question& word : words)
            made.emplace_back(word.questionId, word.questionId, false, 1000, 0);
        return made;
    }
};

TEST_F(BotPlayTest, TheBotDefendsAgainstTheAttackersWordsNotItsOwnOlderOnes)
{
    const int learner = sw().getServerId();
    ChallengesInfo duel(false);
    duel.id = "botDuel";
    duel.player1ServId = learner;
    duel.player2ServId = UserInfo::BotServerId;
    duel.stateType = StateType::TurnPlayer1Atack;
    duel.mapElements = DuelRules::createMapDisposal(learner, UserInfo::BotServerId);

    const std::vector<Question> words = QuestionsConfig::instance().getRndQuestionsByChapter(1, 8);
    ASSERT_EQ(words.size(), 8u);
    // The eight words are split into two sets of four, so the ids show which set the bot took its
    // words from.
    const std::vector<Question> attackWords(words.begin(), words.begin() + 4);
    const std::vector<Question> olderWords(words.begin() + 4, words.end());

    int i = -1;
    int j = -1;
    for (const auto& row : duel.mapElements) {
        for (const MapElementInfo& cell : row) {
            // Keeps the first cell that is open to an attack. Without one, i stays at -1, and the
            // check below stops the test before it is used as an index.
            if (i < 0 && DuelRules::moveOn(duel, cell.i, cell.j).kind == DuelMove::Kind::Attack)
                std::tie(i, j) = std::pair(cell.i, cell.j);
        }
    }
    ASSERT_GE(i, 0);
    // What the bot once answered on this cell must not be asked again.
    duel.mapElements[i][j].answersPlayer2 = rightAnswersTo(olderWords);
    // Plays the four answers as the learner's attack, which passes the turn to the bot for its
    // defence.
    DuelRules::applySeries(duel, i, j, rightAnswersTo(attackWords));
    ASSERT_EQ(duel.stateType, StateType::TurnPlayer2Deffence);

    const std::optional<BotPlay::Move> move = BotPlay::chooseMove(duel);
    ASSERT_TRUE(move);
    EXPECT_EQ(std::pair(move->i, move->j), std::pair(i, j));
    std::vector<QString> asked;
    for (const QuestionAnswer& answer : move->answers)
        asked.push_back(answer.questionId);
    std::vector<QString> attacked;
    for (const Question& word : attackWords)
        attacked.push_back(word.questionId);
    // Order counts too: the bot must answer the attack's words one for one.
    EXPECT_EQ(asked, attacked);
}

TEST_F(BotSaveTest, ASaveBeforeTheStoredDuelsWereLoadedKeepsThem)
{
    const auto botDuel = [](const QString& id) {
        ChallengesInfo duel(false);
        duel.id = id;
        duel.serverId = ChallengesInfo::newBotServerId();
        duel.player1ServId = 7;
        duel.player2ServId = UserInfo::BotServerId;
        duel.mapElements = DuelRules::createMapDisposal(7, UserInfo::BotServerId);
        return duel;
    };
    // A run without a server user does not load them.
    Preferences::setString(BotSave::key, WireJson::write({{"challenges", {botDuel("earlierDuel").toDictionary()}}}));
    BotSave save;
    // This write must add to the stored "earlierDuel". The next one names "newDuel" again and has
    // to keep it once, without losing "earlierDuel", so three duels remain.
    save.write({botDuel("newDuel")});
    save.write({botDuel("newDuel"), botDuel("laterDuel")});

    const WireJson::Json saved = WireJson::parseObject(Preferences::getString(BotSave::key));
    std::vector<std::string> ids;
    for (const WireJson::Json& duel : saved.at("challenges"))
        ids.push_back(duel.at("id").get<std::string>());
    EXPECT_EQ(ids, (std::vector<std::string>{"earlierDuel", "newDuel", "laterDuel"}));
}

} // namespace
