/*
 * Turns a match's questions into word chips. setChallenge hides the view if no word is found;
 * otherwise a coroutine waits for the layout, creates the chips and, a frame later, has them show
 * their progress in list order.
 */
#include "duels/result/PVPHardestWordsView.h"

#include "duels/model/ChallengesInfo.h"
#include "home/words/WordFillerButton.h"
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
    constexpr int maxLines = 3;
    // The holder has its width once the pop-up is laid out.
    co_await nextFrame();
    co_await nextFrame();
    // Lives in the coroutine's frame, so createWords can fill it across its suspensions.
    WordFillerButton::List chips;
    co_await WordFillerButton::createWords(chips, words, wordsHolder, WordFillerButton::defaultSort, maxLines,
                                           WordStatPlace::Statistic);
    co_await nextFrame();
    for (int place = 0; place < std::ssize(chips); ++place)
        chips[place]->showWordProgress(place);
}
