/*
 * Joins words and histories into pairs, starting from whichever of the two the caller has, and
 * sorts such pairs by a measure the caller supplies.
 */
#include "home/words/WordOrder.h"

#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"

std::vector<QuestionFullInfo> withContent(const std::vector<QuestionHistory>& histories)
{
    std::vector<QuestionFullInfo> pairs;
    for (const QuestionHistory& history : histories)
        pairs.emplace_back(history, QuestionsConfig::instance().getQuestionById(history.QuestionId));
    return pairs;
}

std::vector<QuestionFullInfo> withHistory(const std::vector<Question>& words)
{
    std::vector<QuestionFullInfo> pairs;
    for (const Question& word : words)
        pairs.emplace_back(ww().getWordForIds(word.questionId), word);
    return pairs;
}

void sortByTrouble(std::vector<QuestionFullInfo>& words, const std::function<Trouble(const QuestionHistory&)>& trouble)
{
    std::ranges::sort(words, [&](const QuestionFullInfo& a, const QuestionFullInfo& b) {
        // The troubles are swapped between the two tuples, which makes that field alone
        // descending: if a has 5 errors and b has 2, a's tuple holds the 2 and sorts first. False
        // sorts before true, so skipped words end up last.
        return std::tuple(a.qh.wordSkiped, trouble(b.qh), a.q.id) < std::tuple(b.qh.wordSkiped, trouble(a.qh), b.q.id);
    });
}
