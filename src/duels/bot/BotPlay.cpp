/*
 * Works out what the bot does in a duel, without saving or sending anything itself. chooseMove()
 * asks DuelRules about the cells, settles on one target and gives an answer by chance to each
 * question of the series there. seatLearner() is separate: it rewrites the duel it is given, so
 * that the learner's side carries the id in use now.
 */
#include "duels/bot/BotPlay.h"

#include "duels/rules/DuelRules.h"
#include "engine/core/Random.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"

namespace {

constexpr int rightAnswerPercent = 49;
constexpr int hintPercent = 49;
constexpr int quickestAnswerMs = 3000;
constexpr int slowestAnswerMs = 9999;

// The upper bound of range() is left out, so 49 percent means the draws 0 to 48 out of 0 to 99.
bool happens(int percent)
{
    return Random::range(0, 100) < percent;
}

QuestionAnswer answerTo(const QString& questionId)
{
    const QuestionsConfig& words = QuestionsConfig::instance();
    const std::vector<Question> variants = words.getVariantsFor(words.getQuestionById(questionId));
    // Entry 0 counts as the right answer and the later ones as wrong. A lone variant has to be
    // right, as there is no wrong one to draw.
    const bool isRight = happens(rightAnswerPercent) || variants.size() == 1;
    const Question& chosen = variants[isRight ? 0 : Random::range(1, int(variants.size()))];
    const bool usesHint = happens(hintPercent);
    return {variants.front().questionId, chosen.questionId, usesHint,
            Random::range(quickestAnswerMs, slowestAnswerMs + 1), 0};
}

const MapElementInfo* chooseTarget(const ChallengesInfo& duel)
{
    std::vector<const MapElementInfo*> candidates;
    for (const auto& row : duel.mapElements) {
        for (const MapElementInfo& cell : row) {
            const DuelMove::Kind kind = DuelRules::moveOn(duel, cell.i, cell.j).kind;
            // An attacked cell ends the search at once, so attacks are drawn by lot only when no
            // cell needs defending.
            if (kind == DuelMove::Kind::Defence)
                return &cell;
            if (kind == DuelMove::Kind::Attack)
                candidates.push_back(&cell);
        }
    }
    return candidates.empty() ? nullptr : candidates[Random::range(0, int(candidates.size()))];
}

} // namespace

std::optional<BotPlay::Move> BotPlay::chooseMove(const ChallengesInfo& duel)
{
    const MapElementInfo* target = chooseTarget(duel);
    if (!target)
        return std::nullopt;

    const DuelMove series = DuelRules::moveOn(duel, target->i, target->j);
    Move move{target->i, target->j, {}};
    for (const QuestionAnswer& asked : series.questions)
        move.answers.push_back(answerTo(asked.questionId));
    // A series may come with only a number of questions. That many words are then drawn to suit
    // the cell; otherwise the given questions are answered in their order.
    if (series.questions.empty()) {
        for (const QuestionHistory& word : ww().getWorstRandQuestionsForCourse(target->diff(), series.questionCount))
            move.answers.push_back(answerTo(word.QuestionId));
    }
    return move;
}

void BotPlay::seatLearner(ChallengesInfo& duel, int learnerId)
{
    // A reference, so the assignment at the end changes the duel itself. The cells must be done
    // before it, because they are found by the old id: with 12 in the seat and 57 as the learner,
    // the cells of 12 pass to 57.
    int& seat = duel.player1ServId == UserInfo::BotServerId ? duel.player2ServId : duel.player1ServId;
    if (seat == learnerId)
        return;
    for (auto& row : duel.mapElements) {
        for (MapElementInfo& cell : row) {
            if (cell.isPlayer(seat))
                cell.playerServId = learnerId;
        }
    }
    seat = learnerId;
}
