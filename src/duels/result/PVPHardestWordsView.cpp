#include "duels/result/PVPHardestWordsView.h"

#include "duels/model/ChallengesInfo.h"
#include "storage/DBBehaviour.h"

REGISTER_COMPONENT(PVPHardestWordsView);

void PVPHardestWordsView::setChallenge(const ChallengesInfo& challengesInfo)
{
    std::vector<QuestionHistory> words = ww().getWordsForIds(challengesInfo.getAllQuestions());
    node().setActive(!words.empty());
    if (!words.empty())
        startRoutine(showWords(std::move(words)));
}

Routine PVPHardestWordsView::showWords(std::vector<QuestionHistory> words)
{
    co_await nextFrame();
    co_await nextFrame();
    (void)words; // TODO(duels): chips
}
